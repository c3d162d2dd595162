/*
 * Keeps a window's back and forward history as a deque of owned states, an index into it and one
 * state set aside while archiving is suspended. An entry flagged estEtatCourant stands for the
 * display itself, so storing the display again replaces that entry instead of adding a second one.
 * A new consultation goes through MetsArchivageActif twice and may end in AjouteEtat; a move goes
 * through ArchiveEtatCourant, then VaAEtat. The set-aside state can enter the list, so trimming
 * and replacing compare an entry with monDernierEtat before deleting it.
 */
#include "dictionaries/window/CtrlEtats.h"

#include <memory>

CtrlEtats::CtrlEtats(SourceEtats* source) : maSource(source) {}

CtrlEtats::~CtrlEtats()
{
    while (!maListeEtats.empty()) {
        delete maListeEtats.back();
        maListeEtats.pop_back();
    }
    // The list is gone by now; a set-aside state that had entered it has monDernierEtatArchivay
    // set, so it is forgotten here and not deleted twice.
    OublieDernierEtat();
}

const EtatAbstrait* CtrlEtats::DonneEtat(std::uint32_t index) const
{
    return index < maListeEtats.size() ? maListeEtats[index] : nullptr;
}

// The display set aside goes, unless the list holds it.
void CtrlEtats::OublieDernierEtat()
{
    if (!monDernierEtatArchivay) delete monDernierEtat;
    monDernierEtat = nullptr;
    monDernierEtatArchivay = false;
}

void CtrlEtats::SupprimeDernierEtat()
{
    const EtatAbstrait* dernier = maListeEtats.back();
    maListeEtats.pop_back();
    // The display set aside may have entered the list: it is then deleted
    // here, and must not be again.
    if (dernier == monDernierEtat) {
        monDernierEtat = nullptr;
        monDernierEtatArchivay = false;
    }
    delete dernier;
}

void CtrlEtats::AjouteEtat(EtatAbstrait* etat)
{
    if (etat == nullptr) return;
    while (monIndexEtatCourant + 1 < maListeEtats.size()) SupprimeDernierEtat();
    // With A and B stored and A restored by Back, consulting C sets aside a fresh state of A: B is
    // dropped above, the flagged A is replaced by the fresh one, and the list is A alone at index
    // 0 while C is shown.
    if (!maListeEtats.empty() && maListeEtats.back()->estEtatCourant) {
        // The same object handed in again must only leave the list, as deleting it would push a
        // dangling pointer below.
        if (maListeEtats.back() == etat)
            maListeEtats.pop_back();
        else
            SupprimeDernierEtat();
    }
    if (etat == monDernierEtat) monDernierEtatArchivay = true;
    maListeEtats.push_back(etat);
    while (maListeEtats.size() > kNbEtatsMax) {
        const EtatAbstrait* premier = maListeEtats.front();
        maListeEtats.pop_front();
        if (premier == monDernierEtat) {
            monDernierEtat = nullptr;
            monDernierEtatArchivay = false;
        }
        delete premier;
    }
    // Taken after the trimming: a 31st state pushes out the oldest, so the index is 29 and not 30.
    monIndexEtatCourant = static_cast<std::uint32_t>(maListeEtats.size() - 1);
}

void CtrlEtats::ArchiveEtatCourant()
{
    if (maSource == nullptr) return;
    EtatAbstrait* etat = nullptr;
    if (monArchivageActif)
        etat = maSource->DonneEtatCourant();
    else if (monDernierEtat != nullptr)
        etat = new EtatAbstrait(*monDernierEtat);
    if (etat == nullptr) return;
    etat->estEtatCourant = true;
    // With states ahead, the entry is replaced in place so that Forward keeps them; AjouteEtat
    // would delete them.
    if (!maListeEtats.empty() && monIndexEtatCourant + 1 < maListeEtats.size()) {
        const EtatAbstrait* ancien = maListeEtats[monIndexEtatCourant];
        maListeEtats[monIndexEtatCourant] = etat;
        if (ancien != etat) {
            if (ancien == monDernierEtat) {
                monDernierEtat = nullptr;
                monDernierEtatArchivay = false;
            }
            delete ancien;
        }
    } else {
        AjouteEtat(etat);
    }
}

void CtrlEtats::ArchiveEtatSource()
{
    if (maSource == nullptr || !monArchivageActif) return;
    AjouteEtat(maSource->DonneEtatCourant());
}

const EtatAbstrait* CtrlEtats::VaAEtat(std::uint32_t index)
{
    if (index >= maListeEtats.size()) return nullptr;
    if (monIndexEtatCourant < maListeEtats.size())
        const_cast<EtatAbstrait*>(maListeEtats[monIndexEtatCourant])->estEtatCourant = false;
    monIndexEtatCourant = index;
    auto* courant = const_cast<EtatAbstrait*>(maListeEtats[index]);
    courant->estEtatCourant = true;
    onRetablitUnEtat = true;
    return courant;
}

// Back is possible at index 0 too when the entry there, say A, is not flagged: the display B is
// then newer than the list. Precedent stores B at index 1 and returns to A.
bool CtrlEtats::PeutReculer() const
{
    return monIndexEtatCourant > 0 || (!maListeEtats.empty() && !maListeEtats.front()->estEtatCourant);
}

const EtatAbstrait* CtrlEtats::Precedent()
{
    if (!PeutReculer()) return nullptr;
    ArchiveEtatCourant();
    // Archiving may have appended the display after a state that was not
    // current: the index then names the display, and Back the one before.
    if (monIndexEtatCourant == 0) return nullptr;
    return VaAEtat(monIndexEtatCourant - 1);
}

const EtatAbstrait* CtrlEtats::Suivant()
{
    if (!PeutAvancer()) return nullptr;
    ArchiveEtatCourant();
    return VaAEtat(monIndexEtatCourant + 1);
}

void CtrlEtats::DonneTitres(std::vector<const UniChaine*>& titres)
{
    ArchiveEtatCourant();
    for (const EtatAbstrait* etat : maListeEtats) titres.push_back(&etat->monTexte);
}

bool CtrlEtats::MetsArchivageActif(bool actif)
{
    if (maSource == nullptr || monArchivageActif == actif) return false;
    bool ajoute = false;
    if (!actif) {
        OublieDernierEtat();
        // After a move the display is already in the list, so nothing is set aside, and resuming
        // then finds no state to add.
        if (onRetablitUnEtat) {
            onRetablitUnEtat = false;
        } else {
            monDernierEtat = maSource->DonneEtatCourant();
        }
    } else {
        std::unique_ptr<EtatAbstrait> affichage(maSource->DonneEtatCourant());
        if (affichage != nullptr && monDernierEtat != nullptr && affichage->EstDifferent(*monDernierEtat)) {
            AjouteEtat(monDernierEtat);
            ajoute = true;
        }
        // AjouteEtat has set monDernierEtatArchivay if it took the state, so this deletes only a
        // state that stayed out.
        OublieDernierEtat();
    }
    monArchivageActif = actif;
    return ajoute;
}

const EtatAbstrait* CtrlEtats::CherchePrecedentPourOuvrage(TexoDefs::eTypeDictionnaire type)
{
    if (maListeEtats.empty() || maSource == nullptr) return nullptr;
    std::unique_ptr<EtatAbstrait> temporaire;
    const EtatAbstrait* reference = monDernierEtat;
    // The source's state has to be freed, so temporaire holds it for the comparisons; the pointer
    // returned below belongs to the list.
    if (monArchivageActif) {
        temporaire.reset(maSource->DonneEtatCourant());
        reference = temporaire.get();
    }
    if (reference == nullptr) return nullptr;
    const int categorie = reference->monMotResultat != nullptr ? reference->monMotResultat->noCateg : 0;
    const std::uint32_t debut =
        std::min<std::uint32_t>(monIndexEtatCourant, static_cast<std::uint32_t>(maListeEtats.size() - 1));
    for (std::uint32_t i = debut + 1; i-- > 0;) {
        const EtatAbstrait* etat = maListeEtats[i];
        if (etat->monMot != reference->monMot) return nullptr;
        if (etat->monMotResultat != nullptr && etat->monMotResultat->noCateg != categorie) return nullptr;
        if (!etat->estEtatCourant && etat->monTypeDictionnaire == type) return etat;
    }
    return nullptr;
}
