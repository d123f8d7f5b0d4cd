#pragma once

// While it lives, Ctrl+C asks the running script to stop instead of ending
// the program at once; pressed() tells whether it was pressed.
class CtrlCStopsScript {
public:
    CtrlCStopsScript();
    ~CtrlCStopsScript();
    CtrlCStopsScript(const CtrlCStopsScript &) = delete;
    CtrlCStopsScript &operator=(const CtrlCStopsScript &) = delete;

    static bool pressed();

private:
    void (*m_previous)(int);
};
