/*
 * Adds search records to a plain or a bounded list, both through PourChaqueLecture, which splits a
 * gentilé into two readings. VideDansListe then turns the bounded list into an ordered one.
 */
#include "dictionaries/AjouteFormeResultat.h"

namespace bdx {

namespace {

constexpr uint32_t kCategGentile = 67;
constexpr uint32_t kCategNom = 45;
constexpr uint32_t kCategAdjectif = 51;

// Calls ajoute with the record, or with its two readings for a gentilé.
template <class Ajout>
void PourChaqueLecture(const InfoPourFormeDico& info, Ajout&& ajoute)
{
    if (info.maCateg != kCategGentile) {
        ajoute(info);
        return;
    }
    // The readings are copies, so the caller's record keeps its category and its capital.
    InfoPourFormeDico nom = info;
    nom.maCateg = kCategNom;
    ajoute(nom);
    InfoPourFormeDico adjectif = info;
    adjectif.maCateg = kCategAdjectif;
    adjectif.maForme.Minusculise();
    ajoute(adjectif);
}

}  // namespace

void AjouteFormeResultat(ListeInfoPourFormeDico& liste, const InfoPourFormeDico& info)
{
    PourChaqueLecture(info, [&](const InfoPourFormeDico& i) { liste.AjouteFin(i); });
}

void AjouteFormeResultat(ListePrioriteFormes& liste, const InfoPourFormeDico& info, unsigned long n)
{
    // The two readings compete separately for the n places.
    PourChaqueLecture(info, [&](const InfoPourFormeDico& i) { liste.Insere(i, n); });
}

void VideDansListe(ListePrioriteFormes& source, ListeInfoPourFormeDico& destination)
{
    destination.Vide();
    const unsigned long n = source.DonneNbElements();
    for (unsigned long i = 0; i < n; ++i) destination.AjouteFin(InfoPourFormeDico());
    // The top of the bounded list is its worst record, so filling runs from the end: with three
    // records the top goes to index 2, then 1, then 0. Counting down to 1 also suits an empty,
    // unsigned count.
    for (unsigned long i = n; i > 0; --i) {
        destination[i - 1] = source.DonneDessus();
        source.EnleveDessus();
    }
}

}  // namespace bdx
