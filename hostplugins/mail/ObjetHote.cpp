/*
 * Answers a host object's messages and class questions by looking them up in its class; an object
 * without a class answers nothing.
 */
#include "hostplugins/mail/ObjetHote.h"

#include "hostplugins/mail/ClasseHote.h"

bool ObjetHote::RepondA(const std::string& selecteur) const
{
    return maClasse != nullptr && maClasse->Trouve(selecteur) != nullptr;
}

ValeurHote ObjetHote::Envoie(const std::string& selecteur, const ValeurHote& argument)
{
    if (maClasse == nullptr) return {};
    const ClasseHote::Methode* m = maClasse->Trouve(selecteur);
    // RepondA asks only that an entry exists; here one holding no method also gives the empty
    // value.
    if (m == nullptr || !*m) return {};
    // A copy: the method may exchange or replace methods of its class.
    const ClasseHote::Methode methode = *m;
    return methode(*this, argument);
}

bool ObjetHote::EstUn(const ClasseHote* classe) const
{
    return maClasse != nullptr && maClasse->EstSousClasseDe(classe);
}
