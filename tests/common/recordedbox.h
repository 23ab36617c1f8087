// Message boxes as the window tests record them in place of showing them.
#pragma once

#include "fquib.h"
#include "widgets/messagebox.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct TBox {
  QString Caption;
  QString Text;
  TBoxKind Kind;
};

// A box opener for a window to own: it keeps every box and returns at once,
// as if the user had closed it. OnBox, if set, runs while the box is "open".
class TBoxRecorder : public TBoxOpener {
public:
  void Open(QWidget*, const QString& caption, const QString& text, TBoxKind kind) override {
    Boxes.push_back({caption, text, kind});
    if (OnBox)
      OnBox();
  }

  std::vector<TBox> Boxes;
  std::function<void()> OnBox;
};

// A window over `random` that records its boxes; `recorder` points at the
// window's recorder while the window lives.
inline std::unique_ptr<TfQuib> RecordingWindow(std::function<int(int)> random, TBoxRecorder*& recorder) {
  auto boxes = std::make_unique<TBoxRecorder>();
  recorder = boxes.get();
  return std::make_unique<TfQuib>(std::move(random), std::move(boxes));
}
