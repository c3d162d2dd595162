#pragma once
// A process-wide helper of a lower layer held as one of the application
// object's objects: made with it, installed as the process's instance of
// its class while it lives (T::MetsInstance), removed before it goes.
#include "app/shell/FabriquesAppli.h"

template <class T>
class ObjetProcessus : public ObjetAppli {
public:
    template <class... Arguments>
    explicit ObjetProcessus(Arguments&&... arguments) : monObjet(std::forward<Arguments>(arguments)...)
    {
        T::MetsInstance(&monObjet);
    }
    ~ObjetProcessus() override
    {
        if (T::DonneInstance() == &monObjet) T::MetsInstance(nullptr);
    }
    ObjetProcessus(const ObjetProcessus&) = delete;
    ObjetProcessus& operator=(const ObjetProcessus&) = delete;

    T& Objet() { return monObjet; }

private:
    T monObjet;
};
