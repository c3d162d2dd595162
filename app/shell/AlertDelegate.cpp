#include "app/shell/AlertDelegate.h"

void AlertDelegate::AlertDidEnd(int code)
{
    std::lock_guard l(monVerrou);
    myReturnCode = code;
    jAiTermine = true;
    maCondition.notify_all();
}

int AlertDelegate::ReturnCode() const
{
    return myReturnCode;  // read after the wait, under the caller's lock or after it
}

bool AlertDelegate::EstTerminee() const
{
    return jAiTermine;  // read under the caller's lock
}
