#include "InfoView.h"

UnionInfoVo InfoView::unionInfo;
