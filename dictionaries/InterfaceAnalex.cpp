#include "dictionaries/InterfaceAnalex.h"

#include "base/containers/Tas.h"
#include "engine/words/Analex.h"

InterfaceAnalex::InterfaceAnalex() : monTasAnalex(std::make_unique<Tas>(2048, 2048)) {}

InterfaceAnalex::~InterfaceAnalex() = default;

Analex* InterfaceAnalex::DonneAnalex()
{
    if (!monAnalex) {
        auto analex = std::make_unique<Analex>();
        // An analyser without its lexicon would answer every question with
        // nothing: the caller is told instead.
        if (!analex->Initialise()) return nullptr;
        monAnalex = std::move(analex);
    }
    return monAnalex.get();
}

int InterfaceAnalex::DonneConjugaison(MotResultat&, int, int, int, int, ListeConjugaison&, int*, bool, bool, int)
{
    return kSansResultat;
}

int InterfaceAnalex::DonneAuxiliaires(MotResultat&, int& sorte1, int& sorte2, int& sorte3)
{
    sorte1 = sorte2 = sorte3 = 0;
    return 0;
}

UniChaine InterfaceAnalex::DonneInfinitifVoix(MotResultat&, bool)
{
    return UniChaine();
}

void InterfaceAnalex::DonneNoteConjugaison(MotResultat&, UniChaine& note, int& numero)
{
    note.Vide();
    numero = 0;
}

void InterfaceAnalex::DonneNoteAuxiliaire(MotResultat&, UniChaine& note, int& numero, int, bool)
{
    note.Vide();
    numero = 0;
}

bool InterfaceAnalex::EstSansOptionAccord(MotResultat&)
{
    return false;
}

bool InterfaceAnalex::EstSansOptionAccordPronominal(MotResultat&)
{
    return false;
}

bool InterfaceAnalex::AOptionAccordAvoir(MotResultat&)
{
    return false;
}

bool InterfaceAnalex::EstVerbeATrait2109(MotResultat&)
{
    return false;
}

bool InterfaceAnalex::EstVerbeATrait2671(MotResultat&)
{
    return false;
}

bool InterfaceAnalex::EstVerbeSansTrait2671Ni2026Ni2025(MotResultat&)
{
    return false;
}
