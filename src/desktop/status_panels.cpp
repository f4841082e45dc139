/*
 * Builds a status bar of kStatusPanels labels, named Panel1 upward, each with its share of the
 * width from kStretch and a sunken bevel. The labels let mouse clicks pass through, so the bar's
 * mousePressEvent finds the panel whose geometry holds the click. It then passes that panel's
 * number, counted from 1, to the callback.
 */
#include "desktop/status_panels.h"

#include <QLabel>
#include <QMouseEvent>

namespace zuzever {

namespace {

// How the bar's width is shared; panel 3 holds one or two characters, the
// prompt a short sentence.
constexpr std::array<int, kStatusPanels> kStretch = {2, 3, 0, 3, 6};

void Bevel(QLabel& panel, bool raised) {
  panel.setFrameStyle(QFrame::Panel | (raised ? QFrame::Raised : QFrame::Sunken));
}

}  // namespace

StatusPanels::StatusPanels(Clicked clicked, QWidget* parent)
    : QStatusBar(parent), clicked_(std::move(clicked)) {
  setObjectName("LMStatus1");
  setSizeGripEnabled(false);
  for (int i = 0; i < kStatusPanels; ++i) {
    auto* panel = new QLabel(this);
    panel->setObjectName(QString("Panel%1").arg(i + 1));
    panel->setMinimumWidth(0);
    // Clicks go to the bar, which knows the panel's number.
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    Bevel(*panel, false);
    addPermanentWidget(panel, kStretch[static_cast<std::size_t>(i)]);
    panels_[static_cast<std::size_t>(i)] = panel;
  }
}

// Numbers run from 1: panel 1 is panels_[0], and 0 or anything above kStatusPanels gives null.
QLabel* StatusPanels::Panel(int panel) const {
  if (panel < 1 || panel > kStatusPanels) return nullptr;
  return panels_[static_cast<std::size_t>(panel - 1)];
}

void StatusPanels::SetText(int panel, const QString& text) {
  if (QLabel* label = Panel(panel)) label->setText(text);
}

void StatusPanels::SetRaised(int panel, bool raised) {
  if (QLabel* label = Panel(panel)) Bevel(*label, raised);
}

void StatusPanels::mousePressEvent(QMouseEvent* event) {
  for (int panel = 1; panel <= kStatusPanels; ++panel) {
    // A click that falls on no panel calls nothing.
    if (Panel(panel)->geometry().contains(event->position().toPoint())) {
      clicked_(panel);
      return;
    }
  }
}

}  // namespace zuzever
