#pragma once

// Private to the app: the window the stage is shown in.

#include <QRasterWindow>
#include <functional>
#include <optional>

#include "../core/Geometry.h"
#include "../core/Object.h"

class QInputMethodEvent;
class QInputMethodQueryEvent;
class Stage;

/// Paints the stage when asked, and turns the window's events into the stage's input: the mouse is finger 0,
/// touch points follow as 1, 2, ...; keys, committed and composed text; its size, and whether it is in front.
class StageWindow : public QRasterWindow {
public:
    explicit StageWindow(Ref<Stage> stage);
    ~StageWindow() override;

    /// Called after each event the stage took, so that work it put on the clock runs on time.
    void setAfterInput(std::function<void()> after) { afterInput_ = std::move(after); }
    /// Tells the input method when the focus started or stopped taking text, or its cursor moved.
    void followTextCursor();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void exposeEvent(QExposeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void touchEvent(QTouchEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void inputMethodEvent(QInputMethodEvent* e);
    void inputMethodQuery(QInputMethodQueryEvent* e);
    void took();

    Ref<Stage> stage_;
    std::function<void()> afterInput_;
    std::optional<Rect> cursorTold_;
    /// For identity only.
    const void* focusTold_ = nullptr;
};
