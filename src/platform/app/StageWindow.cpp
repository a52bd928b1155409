/*
 * Translates between Qt's window events and the stage. Mouse, touch, key, focus and size events
 * are converted to the stage's own terms and passed on, and their handlers end in `took`, which
 * runs the callback that lets the frame loop set its timer again. Painting goes the other way,
 * from the stage through the renderer into the window. Text input needs both: composed text goes
 * to the stage, while `followTextCursor` compares the stage's caret and focus with those last told
 * to the input method and reports a change.
 */
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

#include "../core/Runtime.h"
#include "../display/Renderer.h"
#include "../display/Stage.h"
#include "../events/InputEvents.h"
#include "StageWindow_p.h"

namespace {
// The mouse is finger 0; the touch screen's points follow it.
constexpr int MOUSE_FINGER = 0;

// Qt numbers letters and digits by their ASCII capitals and digits (A is 65), so these pass
// unchanged. Function keys are shifted as a block: F5 becomes 112 + 4 = 116. A key without a code
// here gives 0, but its text still reaches the stage through `keyPressEvent`.
int keyCode(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace: return KeyboardEvent::BACKSPACE;
        case Qt::Key_Tab: return KeyboardEvent::TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter: return KeyboardEvent::ENTER;
        case Qt::Key_Escape: return KeyboardEvent::ESCAPE;
        case Qt::Key_Left: return KeyboardEvent::LEFT;
        case Qt::Key_Up: return KeyboardEvent::UP;
        case Qt::Key_Right: return KeyboardEvent::RIGHT;
        case Qt::Key_Down: return KeyboardEvent::DOWN;
        case Qt::Key_Delete: return KeyboardEvent::DELETE;
        case Qt::Key_Home: return KeyboardEvent::HOME;
        case Qt::Key_End: return KeyboardEvent::END;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        default: return 0;
    }
}

std::uint32_t modifiersOf(Qt::KeyboardModifiers m) {
    std::uint32_t out = 0;
    if (m & Qt::ShiftModifier) out |= KeyboardEvent::SHIFT;
    if (m & Qt::ControlModifier) out |= KeyboardEvent::CONTROL;
    if (m & Qt::AltModifier) out |= KeyboardEvent::ALT;
    return out;
}

Point pointOf(const QPointF& p) { return {p.x(), p.y()}; }

// The input method counts in UTF-16 units; our texts count characters.
int charactersBefore(const QString& text, int units) {
    units = std::clamp(units, 0, static_cast<int>(text.size()));
    // An emoji outside the basic plane takes two UTF-16 units but is one character: with one such
    // emoji before the caret, 2 units become 1 character.
    return static_cast<int>(text.left(units).toUcs4().size());
}

// Mouse events that the system made up from a touch: the touch itself has come already.
bool madeUp(const QMouseEvent* e) { return e->source() != Qt::MouseEventNotSynthesized; }
}  // namespace

StageWindow::StageWindow(Ref<Stage> stage) : stage_(std::move(stage)) {
    // A soft keyboard covering part of the window lets the game move the field it types into out of its way.
    QObject::connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this,
                     [weak = Weak<Stage>(stage_)] {
                         QRectF r = QGuiApplication::inputMethod()->keyboardRectangle();
                         // The connection holds the stage weakly, so it does not keep it alive.
                         if (auto stage = weak.lock())
                             stage->setSoftKeyboardRect({r.x(), r.y(), r.width(), r.height()});
                     });
}
StageWindow::~StageWindow() = default;

bool StageWindow::event(QEvent* e) {
    switch (e->type()) {
        // `QWindow` has no handlers of its own for these two input method events, so they are
        // picked out here, before the base class sees them.
        case QEvent::InputMethod: inputMethodEvent(static_cast<QInputMethodEvent*>(e)); return true;
        case QEvent::InputMethodQuery: inputMethodQuery(static_cast<QInputMethodQueryEvent*>(e)); return true;
        case QEvent::TouchCancel:
            stage_->touchCancel();
            took();
            return true;
        default: return QRasterWindow::event(e);
    }
}

void StageWindow::paintEvent(QPaintEvent*) {
    Runtime::current().turn([&] {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Black shows only where the game paints nothing opaque: the bars beside the design.
        Renderer::paintFrame(*stage_, painter, Qt::black);
    });
    // Told only after the turn has ended and the painter is gone.
    stage_->painted();
}

// The window is the device's screen: the document class fits its design into whatever size it has.
void StageWindow::resizeEvent(QResizeEvent*) {
    Runtime::current().turn([&] { stage_->resize(width(), height()); });
    took();
}

void StageWindow::exposeEvent(QExposeEvent* e) {
    QRasterWindow::exposeEvent(e);
    // Hiding the window deactivates the stage, but showing it again does not activate it; that
    // comes with the focus, in `focusInEvent`.
    if (!isExposed()) stage_->deactivate();
    took();
}

void StageWindow::focusInEvent(QFocusEvent*) {
    stage_->activate();
    took();
}

void StageWindow::focusOutEvent(QFocusEvent*) {
    stage_->deactivate();
    took();
}

void StageWindow::mousePressEvent(QMouseEvent* e) {
    // Only the left button acts as a finger. The release applies the same test, so another button
    // can neither begin nor end the touch.
    if (e->button() != Qt::LeftButton || madeUp(e)) return;
    stage_->touchBegin(MOUSE_FINGER, pointOf(e->position()));
    took();
}

void StageWindow::mouseMoveEvent(QMouseEvent* e) {
    // A mouse that hovers is no finger.
    if (!(e->buttons() & Qt::LeftButton) || madeUp(e)) return;
    stage_->touchMove(MOUSE_FINGER, pointOf(e->position()));
    took();
}

void StageWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || madeUp(e)) return;
    stage_->touchEnd(MOUSE_FINGER, pointOf(e->position()));
    took();
}

void StageWindow::touchEvent(QTouchEvent* e) {
    // A touch pad moves the mouse; only a screen's touches are fingers.
    if (e->device() && e->device()->type() != QInputDevice::DeviceType::TouchScreen) {
        e->ignore();
        return;
    }
    for (const QEventPoint& p : e->points()) {
        // Touch ids are moved up by one: point 0 becomes finger 1, so it is never mixed up with
        // the mouse, which is finger 0.
        int id = MOUSE_FINGER + 1 + p.id();
        switch (p.state()) {
            case QEventPoint::Pressed: stage_->touchBegin(id, pointOf(p.position())); break;
            case QEventPoint::Updated: stage_->touchMove(id, pointOf(p.position())); break;
            case QEventPoint::Released: stage_->touchEnd(id, pointOf(p.position())); break;
            // A point that has not moved since the last event has nothing to tell the stage.
            default: break;
        }
    }
    // Accepting the event tells Qt that the touch was handled, so it need not make mouse events
    // from it.
    e->accept();
    took();
}

void StageWindow::keyPressEvent(QKeyEvent* e) {
    stage_->keyDown(keyCode(e->key()), modifiersOf(e->modifiers()), e->text().toStdString());
    took();
}

void StageWindow::keyReleaseEvent(QKeyEvent* e) {
    // While a key is held, Qt may send a release with each repeat. These are dropped, so the stage
    // sees repeated downs and a single up at the end.
    if (e->isAutoRepeat()) return;
    stage_->keyUp(keyCode(e->key()), modifiersOf(e->modifiers()));
    took();
}

void StageWindow::inputMethodEvent(QInputMethodEvent* e) {
    // Finished text goes in before the new composition is shown, since one event can carry both:
    // the end of one word and the start of the next.
    stage_->commitText(e->commitString().toStdString());
    // Without a cursor attribute the caret stands at the end of the composed text. The position is
    // in UTF-16 units until `charactersBefore` converts it.
    int cursor = static_cast<int>(e->preeditString().size());
    for (const auto& a : e->attributes())
        if (a.type == QInputMethodEvent::Cursor) cursor = a.start;
    stage_->composeText(e->preeditString().toStdString(), charactersBefore(e->preeditString(), cursor));
    took();
}

// The window is the input method's focus object; it answers for the focused text field.
void StageWindow::inputMethodQuery(QInputMethodQueryEvent* e) {
    const auto& cursor = stage_->textCursor();
    Qt::InputMethodQueries asked = e->queries();
    // A caret on the stage is what marks a text field as ready for input; without one the input
    // method is told that it is disabled.
    if (asked & Qt::ImEnabled) e->setValue(Qt::ImEnabled, cursor.has_value());
    if (asked & Qt::ImHints) e->setValue(Qt::ImHints, static_cast<int>(Qt::ImhNone));
    if (asked & Qt::ImCursorRectangle) {
        Rect r = cursor.value_or(Rect{});
        e->setValue(Qt::ImCursorRectangle, QRectF(r.x, r.y, r.width, r.height));
    }
    // The input method gets no view of the field's content: the positions are fixed at 0 and the
    // surrounding text is empty.
    if (asked & Qt::ImCursorPosition) e->setValue(Qt::ImCursorPosition, 0);
    if (asked & Qt::ImAnchorPosition) e->setValue(Qt::ImAnchorPosition, 0);
    if (asked & Qt::ImSurroundingText) e->setValue(Qt::ImSurroundingText, QString());
    e->accept();
}

void StageWindow::followTextCursor() {
    const auto& now = stage_->textCursor();
    const void* focus = stage_->focus();
    // The frame loop calls this with every frame, so an unchanged caret and focus must cost
    // nothing and leave a running composition alone.
    if (now == cursorTold_ && focus == focusTold_) return;
    // Read before `cursorTold_` is overwritten below, as showing and hiding depend on the step
    // from the old state to the new.
    bool was = cursorTold_.has_value();
    QInputMethod* im = QGuiApplication::inputMethod();
    // What was being composed for the old focus is dropped, not typed into the new one.
    if (!now || focus != focusTold_) im->reset();
    cursorTold_ = now;
    // Kept as a bare address for comparison only; it is not followed and does not keep the focused
    // object alive.
    focusTold_ = focus;
    // Makes the input method ask again, which `inputMethodQuery` answers from the stage's present
    // caret.
    im->update(Qt::ImEnabled | Qt::ImCursorRectangle | Qt::ImHints);
    // Shown only when a caret appears where there was none. Going straight from one field to
    // another changes the focus but keeps the keyboard up.
    if (now && !was) im->show();
    if (!now && was) im->hide();
}

void StageWindow::took() {
    // The callback is empty until `setAfterInput` is called, and events may come before that.
    if (afterInput_) afterInput_();
}
