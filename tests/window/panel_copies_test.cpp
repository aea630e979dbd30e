// SPDX-License-Identifier: MIT
// A line edit's panel drawn from its copy looks exactly as the Fusion style draws it, onto a
// window's background at a whole-pixel place, in every state a line edit takes, and again once
// the state or the palette has changed and changed back: no copy stands for another state. A
// painter that scales is left to the style.
#include "window/widgets/panel_copies.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>
#include <memory>

using orvanne::window::PanelCopies;

namespace {

// A line edit that tells the option it paints its panel with.
class OpenLineEdit final : public QLineEdit {
public:
    QStyleOptionFrame panelOption() const {
        QStyleOptionFrame option;
        initStyleOption(&option);
        return option;
    }
};

const QSize kImageSize(160, 40);
const QPoint kPlace(7, 5);

QImage background(const QStyleOptionFrame& option) {
    QImage image(kImageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(option.palette.color(QPalette::Window));
    return image;
}

QStyleOptionFrame placed(QStyleOptionFrame option) {
    option.rect.moveTo(kPlace);
    return option;
}

// The panel of `option`, drawn by `style` at kPlace onto an opaque background.
QImage drawn(const QStyle& style, const QStyleOptionFrame& option, const QWidget& edit) {
    QImage image = background(option);
    const QStyleOptionFrame there = placed(option);
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &there, &painter, &edit);
    return image;
}

QStyle::State withState(QStyle::State state, QStyle::StateFlag flag, bool on) {
    return on ? state | flag : state & ~QStyle::State(flag);
}

}  // namespace

class PanelCopiesTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        fusion_.reset(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion_ != nullptr);
        edit_.setStyle(fusion_.get());
        edit_.resize(120, 28);
    }

    void panelLooksAsTheStyleDrawsIt_data();
    void panelLooksAsTheStyleDrawsIt();
    void newPaletteIsDrawnAfresh();
    void scaledPainterIsLeftToTheStyle();

private:
    // Drawn from a copy, which it fails to be if nothing was drawn.
    QImage throughCopy(const QStyleOptionFrame& option) {
        QImage image = background(option);
        QPainter painter(&image);
        if (!copies_.draw(*fusion_, placed(option), painter, &edit_)) return {};
        return image;
    }

    std::unique_ptr<QStyle> fusion_;
    OpenLineEdit edit_;
    PanelCopies copies_;
};

void PanelCopiesTest::panelLooksAsTheStyleDrawsIt_data() {
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("active");
    for (const bool focused : {false, true}) {
        for (const bool enabled : {false, true}) {
            for (const bool active : {false, true}) {
                QTest::addRow("focused %d enabled %d active %d", focused, enabled, active)
                    << focused << enabled << active;
            }
        }
    }
}

// Each state is drawn from its copy twice, with another state's copy made in between.
void PanelCopiesTest::panelLooksAsTheStyleDrawsIt() {
    QFETCH(bool, focused);
    QFETCH(bool, enabled);
    QFETCH(bool, active);
    QStyleOptionFrame option = edit_.panelOption();
    option.state = withState(option.state, QStyle::State_HasFocus, focused);
    option.state = withState(option.state, QStyle::State_Enabled, enabled);
    option.state = withState(option.state, QStyle::State_Active, active);
    option.palette.setCurrentColorGroup(!enabled ? QPalette::Disabled
                                        : active ? QPalette::Active
                                                 : QPalette::Inactive);
    const QImage expected = drawn(*fusion_, option, edit_);
    QCOMPARE(throughCopy(option), expected);

    QStyleOptionFrame other = option;
    other.state = withState(other.state, QStyle::State_HasFocus, !focused);
    QCOMPARE(throughCopy(other), drawn(*fusion_, other, edit_));
    QCOMPARE(throughCopy(option), expected);
}

void PanelCopiesTest::newPaletteIsDrawnAfresh() {
    QStyleOptionFrame option = edit_.panelOption();
    option.state |= QStyle::State_HasFocus;
    QCOMPARE(throughCopy(option), drawn(*fusion_, option, edit_));
    option.palette.setColor(QPalette::Highlight, Qt::red);
    option.palette.setColor(QPalette::Base, Qt::yellow);
    QCOMPARE(throughCopy(option), drawn(*fusion_, option, edit_));
}

void PanelCopiesTest::scaledPainterIsLeftToTheStyle() {
    QImage image = background(edit_.panelOption());
    QPainter painter(&image);
    painter.scale(1.5, 1.5);
    QVERIFY(!copies_.draw(*fusion_, placed(edit_.panelOption()), painter, &edit_));
}

QTEST_MAIN(PanelCopiesTest)
#include "panel_copies_test.moc"
