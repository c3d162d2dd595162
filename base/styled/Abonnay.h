#pragma once
// Subscriber interface of change notifications. A subscriber unsubscribes
// itself from its publishers before it is destroyed.

class Abonnay {
public:
    virtual ~Abonnay();
    virtual void RecoisNotification(int code, long valeur) = 0;
};
