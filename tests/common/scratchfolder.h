// A fresh empty folder made the working folder for one test, as the program
// finds its die pictures and help page relative to it; the test's own
// folder comes back and the scratch folder goes when it ends.
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <memory>

class TScratchFolder {
public:
  TScratchFolder() = default;
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  ~TScratchFolder() { Leave(); }

  // Makes the folder and moves into it; false if either failed.
  bool Enter() {
    FHome = QDir::currentPath();
    FDir = std::make_unique<QTemporaryDir>();
    return FDir->isValid() && QDir::setCurrent(FDir->path());
  }
  // Back to the folder the test ran in; the scratch folder is removed.
  void Leave() {
    if (!FHome.isEmpty())
      QDir::setCurrent(FHome);
    FHome.clear();
    FDir.reset();
  }
  // A file's path inside the folder.
  QString FilePath(const QString& name) const { return FDir ? FDir->filePath(name) : QString(); }

private:
  QString FHome;
  std::unique_ptr<QTemporaryDir> FDir;
};
