// The peer of the start-up benchmark: an empty top-level window of the billing window's client
// size (6720 × 4455 twips at 15 twips to the pixel), shown the same way, with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.setFixedSize(6720 / 15, 4455 / 15);
    window.show();
    return QApplication::exec();
}
