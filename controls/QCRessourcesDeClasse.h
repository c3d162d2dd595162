#pragma once
// Resource containers shared by every instance of a class: the first lending
// for an owner class makes the container, each lending adds a holder, the
// release of the last holder removes the entry and its container.

#include <functional>
#include <memory>
#include <typeindex>

// The base of every resource container.
class ConteneurRessources {
public:
    virtual ~ConteneurRessources() = default;
};

class QCRessourcesDeClasse {
public:
    using Fabrique = std::function<std::unique_ptr<ConteneurRessources>()>;

    // The owner class's container: made with `fabrique` when the class has
    // no entry (a later lending gets that container whatever it passes),
    // then one more holder.
    static ConteneurRessources& preteConteneurDeRessources(const Fabrique& fabrique,
                                                           std::type_index classeProprietaire);
    template <class Conteneur, class Proprietaire>
    static ConteneurRessources& preteConteneurDeRessources()
    {
        return preteConteneurDeRessources([] { return std::make_unique<Conteneur>(); },
                                          std::type_index(typeid(Proprietaire)));
    }
    // One holder less; the last one removes the entry with its container. A
    // class without entry: nothing.
    static void libereConteneurDeRessourcesDeLaClasse(std::type_index classeProprietaire);
    template <class Proprietaire>
    static void libereConteneurDeRessourcesDeLaClasse()
    {
        libereConteneurDeRessourcesDeLaClasse(std::type_index(typeid(Proprietaire)));
    }
    // The holder count of the class (0: no entry).
    static int NombreDeDetenteurs(std::type_index classeProprietaire);
};
