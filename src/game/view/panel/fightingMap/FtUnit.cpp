#include "FtUnit.h"

#include "platform/core/Runtime.h"

namespace {
struct UnitMaker : Object {
    FtUnit::Maker maker;
};
}  // namespace

FtUnit::Maker& FtUnit::maker() { return Runtime::current().single<UnitMaker>().maker; }

Ref<FtUnit> FtUnit::create(bool withHead) {
    Maker& m = maker();
    return m ? m(withHead) : Ref<FtUnit>();
}
