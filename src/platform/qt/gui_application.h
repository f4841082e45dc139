#pragma once
// Text needs a QGuiApplication. Programs without a window of their own make
// one here, on the offscreen platform unless QT_QPA_PLATFORM says otherwise,
// with Qt's warnings kept off standard error.
#include <QGuiApplication>
#include <memory>

namespace zuzever {

// A new application object, or none when one exists already; keep it for
// as long as anything is drawn.
std::unique_ptr<QGuiApplication> EnsureGuiApplication();

}  // namespace zuzever
