// The yardstick of the desktop start-up benchmark: a bare Qt Widgets window
// of the size the program first opens at, with a menu bar of the same top
// menus and a status bar of four panels, and nothing behind them.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QMainWindow window;
  window.setWindowTitle("bare window");
  for (const char* menu : {"ﾌｧｲﾙ", "変形", "作図(継続)", "測定", "ｽﾞｰﾑ", "軌跡", "ｵﾌﾟｼｮﾝ", "編集", "ﾍﾙﾌﾟ"}) {
    window.menuBar()->addMenu(menu)->addAction("item");
  }
  for (const char* panel : {"panel 1", "panel 2", "panel 3", "panel 4"}) {
    window.statusBar()->addPermanentWidget(new QLabel(panel));
  }
  window.setCentralWidget(new QWidget);
  window.resize(960, 720);
  window.show();
  return QApplication::exec();
}
