// SPDX-License-Identifier: MIT
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include "window/accessible/interfaces.h"

namespace orvanne::window {
namespace {

class AccessibleTextBox final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextBox(QLineEdit& box)
        : QAccessibleWidget(&box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value) return box().text();
        return QAccessibleWidget::text(which);
    }

    void setText(QAccessible::Text which, const QString& text) override {
        if (which == QAccessible::Value) {
            box().setText(text);
        } else {
            QAccessibleWidget::setText(which, text);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box().isReadOnly();
        state.editable = !box().isReadOnly();
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* start, int* end) const override {
        *start = 0;
        *end = 0;
        if (index != 0 || !box().hasSelectedText()) return;
        *start = box().selectionStart();
        *end = *start + box().selectionLength();
    }
    int selectionCount() const override { return box().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) box().deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) box().setSelection(start, end - start);
    }

    int cursorPosition() const override { return box().cursorPosition(); }
    void setCursorPosition(int position) override { box().setCursorPosition(position); }

    QString text(int start, int end) const override {
        if (start > end) return {};
        return box().text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(box().text().size()); }

    // Measured from the caret, whose place the box gives, so that a scrolled text is right too.
    QRect characterRect(int offset) const override {
        const QString text = box().text();
        if (offset < 0 || offset >= text.size()) return {};
        const QFontMetrics metrics(box().font());
        const int caret = box().cursorPosition();
        const QRect caretRect = box().inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int fromCaret = offset >= caret
                                  ? metrics.horizontalAdvance(text.mid(caret, offset - caret))
                                  : -metrics.horizontalAdvance(text.mid(offset, caret - offset));
        const QRect character(caretRect.center().x() + fromCaret, caretRect.top(),
                              metrics.horizontalAdvance(text.at(offset)), caretRect.height());
        return character.translated(box().mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box().cursorPositionAt(box().mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        box().setCursorPosition(end);
        box().setCursorPosition(start);
    }

    // One run over the whole text, with no attributes of its own.
    QString attributes(int offset, int* start, int* end) const override {
        const int count = characterCount();
        *start = offset >= 0 && offset < count ? 0 : offset;
        *end = offset >= 0 && offset < count ? count : offset;
        return {};
    }

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        box().setText(box().text().replace(start, end - start, text));
    }

private:
    QLineEdit& box() const { return *static_cast<QLineEdit*>(widget()); }
};

}  // namespace

QAccessibleInterface* accessibleTextBox(const QString& className, QObject* object) {
    auto* box = qobject_cast<QLineEdit*>(object);
    if (box == nullptr || className != QLatin1String("QLineEdit")) return nullptr;
    if (box->echoMode() != QLineEdit::Normal) return nullptr;
    return new AccessibleTextBox(*box);
}

}  // namespace orvanne::window
