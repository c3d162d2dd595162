#include "hostplugins/mail/ClasseHote.h"

#include <utility>

namespace {

std::map<std::string, ClasseHote*>& Registre()
{
    static std::map<std::string, ClasseHote*> registre;
    return registre;
}

}  // namespace

ClasseHote::ClasseHote(std::string nom, ClasseHote* superclasse) : monNom(std::move(nom)), maSuperclasse(superclasse) {}

ClasseHote::~ClasseHote()
{
    Retire(*this);
}

bool ClasseHote::MetsSuperclasse(ClasseHote* superclasse)
{
    for (const ClasseHote* c = superclasse; c != nullptr; c = c->maSuperclasse) {
        if (c == this) return false;
    }
    maSuperclasse = superclasse;
    return true;
}

bool ClasseHote::EstSousClasseDe(const ClasseHote* classe) const
{
    if (classe == nullptr) return false;
    for (const ClasseHote* c = this; c != nullptr; c = c->maSuperclasse) {
        if (c == classe) return true;
    }
    return false;
}

void ClasseHote::AjouteMethode(const std::string& selecteur, Methode methode)
{
    mesMethodes[selecteur] = std::move(methode);
}

void ClasseHote::AjouteMethodeDeClasse(const std::string& selecteur, MethodeDeClasse methode)
{
    mesMethodesDeClasse[selecteur] = std::move(methode);
}

const ClasseHote::Methode* ClasseHote::Trouve(const std::string& selecteur) const
{
    for (const ClasseHote* c = this; c != nullptr; c = c->maSuperclasse) {
        const auto it = c->mesMethodes.find(selecteur);
        if (it != c->mesMethodes.end()) return &it->second;
    }
    return nullptr;
}

const ClasseHote::MethodeDeClasse* ClasseHote::TrouveDeClasse(const std::string& selecteur) const
{
    for (const ClasseHote* c = this; c != nullptr; c = c->maSuperclasse) {
        const auto it = c->mesMethodesDeClasse.find(selecteur);
        if (it != c->mesMethodesDeClasse.end()) return &it->second;
    }
    return nullptr;
}

ValeurHote ClasseHote::Envoie(const std::string& selecteur, const ValeurHote& argument)
{
    const MethodeDeClasse* m = TrouveDeClasse(selecteur);
    if (m == nullptr || !*m) return {};
    const MethodeDeClasse methode = *m;
    return methode(*this, argument);
}

bool ClasseHote::EchangeImplementations(const std::string& a, const std::string& b, std::string& erreur)
{
    const Methode* ma = Trouve(a);
    const Methode* mb = Trouve(b);
    if (ma == nullptr || mb == nullptr) {
        erreur = "la classe " + monNom + " n'a pas de méthode " + (ma == nullptr ? a : b);
        return false;
    }
    Methode ia = *ma;
    Methode ib = *mb;
    mesMethodes[a] = std::move(ib);
    mesMethodes[b] = std::move(ia);
    return true;
}

void ClasseHote::Enregistre(ClasseHote& classe)
{
    Registre()[classe.monNom] = &classe;
}

void ClasseHote::Retire(const ClasseHote& classe)
{
    auto& r = Registre();
    const auto it = r.find(classe.monNom);
    if (it != r.end() && it->second == &classe) r.erase(it);
}

ClasseHote* ClasseHote::Nommee(const std::string& nom)
{
    const auto& r = Registre();
    const auto it = r.find(nom);
    return it == r.end() ? nullptr : it->second;
}
