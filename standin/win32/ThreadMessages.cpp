#include "standin/win32/ThreadMessages.h"

#include "standin/host/EventLoop.h"

using namespace standin;

BOOL PostMessageW(HWND window, UINT message, WPARAM parameter, LPARAM longParameter)
{
    if (window)
        return FALSE;

    The<EventLoop>().PostForIdle([=] {
        if (const auto& receive = The<ThreadMessages>().receivers[message])
            receive(parameter, longParameter);
    });
    return TRUE;
}
