#pragma once
// The end of a dialogue's sheet: stores the code of the button, then wakes
// the thread waiting on the sheet's lock and condition.

#include <condition_variable>
#include <mutex>

class AlertDelegate {
public:
    AlertDelegate(std::mutex& verrou, std::condition_variable& condition) : monVerrou(verrou), maCondition(condition) {}
    // Stores the code, then locks, signals and unlocks.
    void AlertDidEnd(int code);
    int ReturnCode() const;
    bool EstTerminee() const;

private:
    std::mutex& monVerrou;
    std::condition_variable& maCondition;
    int myReturnCode = 0;
    bool jAiTermine = false;
};
