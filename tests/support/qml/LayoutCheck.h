#pragma once

// What a user would find wrong with a page as laid out now, seen through its
// item tree: texts cut off, wider or taller than their item, or drawn past
// their button or a clipping frame; texts that could show markup; touch
// targets and texts outside the panel or past the end of their list; lists
// whose content is taller than the view that cannot scroll or do not show
// that more follows (a ScrollHint with the list as its "flickable").
// Invisible and fully transparent items are not looked at.

#include <QQuickItem>
#include <QStringList>

namespace LayoutCheck {

// One line per fault: the fault, the item's path by object name or type, and
// what it shows. Empty when nothing is wrong.
QStringList problems(QQuickItem* root);

} // namespace LayoutCheck
