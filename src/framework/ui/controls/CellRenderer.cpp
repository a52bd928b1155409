#include "CellRenderer.h"

#include "List.h"
#include "platform/events/InputEvents.h"

void CellRenderer::construct() {
    UIComponent::construct();
    for (const char* type : {MouseEvent::ROLL_OVER, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::ROLL_OUT,
                             MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK})
        display()->on(type, this, &CellRenderer::onDispatchEvent, kForwardPriority);
}

Ref<List> CellRenderer::list() const { return list_.lock(); }

void CellRenderer::setList(List* value) { list_ = value; }
