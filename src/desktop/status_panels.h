#pragma once
// The status bar LMStatus1: four text panels, each flat or raised; a click
// on one reports its number from 1.
#include <QStatusBar>
#include <array>
#include <functional>

#include "platform/platform.h"

class QLabel;

namespace zuzever {

class StatusPanels : public QStatusBar {
 public:
  using Clicked = std::function<void(int panel)>;

  StatusPanels(Clicked clicked, QWidget* parent = nullptr);

  // Both do nothing for a number outside 1 to 4.
  void SetText(int panel, const QString& text);
  void SetRaised(int panel, bool raised);
  QLabel* Panel(int panel) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Clicked clicked_;
  std::array<QLabel*, kStatusPanels> panels_{};
};

}  // namespace zuzever
