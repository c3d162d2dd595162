#pragma once
// Root of the objects that an analysis trace may be attached to; its only
// operation is its virtual destructor.

class ReceveurTrace {
public:
    ReceveurTrace() = default;
    ReceveurTrace(const ReceveurTrace&) = delete;
    ReceveurTrace& operator=(const ReceveurTrace&) = delete;
    virtual ~ReceveurTrace() = default;
};
