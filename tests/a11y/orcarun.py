# Starts Orca inside this process, with its preferences in PREFS_DIR, its
# debug log in DEBUG_LOG and the recording speech server, without looking for
# or ending other Orcas of the same user.
#   python3 orcarun.py PREFS_DIR DEBUG_LOG
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], "w", buffering=1)

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {
    "enableSpeech": True,
    "speechServerFactory": "recordingspeech",
    "speechFactoryModules": [],
    "enableBraille": False,
    "enableSound": False,
})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
