#pragma once
// Growable array that owns bdx::Objet pointers. The objects are emptied and
// deleted by EnleveTout, never by the destructor, which frees only the array.

#include "base/text/ListeT.h"
#include "base/text/Objet.h"

namespace bdx {

class ListeTDePtr : public ListeT<Objet*>, public Objet {
public:
    // A capacity hint; the array comes with the first AjouteFin.
    explicit ListeTDePtr(unsigned long capacite = 0) : ListeT<Objet*>(capacite) {}
    ListeTDePtr(const ListeTDePtr&) = delete;  // the objects have one owner
    ListeTDePtr& operator=(const ListeTDePtr&) = delete;
    ~ListeTDePtr() override;

    // For each object in order: its EnleveTout, then delete; the size becomes 0.
    void EnleveTout() override;
};

}  // namespace bdx
