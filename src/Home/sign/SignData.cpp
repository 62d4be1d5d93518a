/*
 * Builds the single SignData on the first ins() call and hands out that same object afterwards.
 */
#include "Home/sign/SignData.h"

namespace Home {

SignData& SignData::ins() {
    static SignData view;
    return view;
}

} // namespace Home
