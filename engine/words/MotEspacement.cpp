// The blanks after a reading: what the text has after its last token, and
// the spacing a correction fixes in their place.

#include "engine/words/JetonPhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesAnalexMot.h"
#include "settings/_Reglages.h"

int Mot::DonneNombreEspaces() const
{
    if (AEspacementFixe()) return monEspacement & 0x03;
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    if (analex == nullptr || maFin <= 0) return 3;
    const int n = analex->DonneEspacesJeton(maFin - 1);
    return n < 0 ? 0 : n > 3 ? 3 : n;
}

int Mot::DonneGenreEspace() const
{
    if (AEspacementFixe()) return (monEspacement >> 2) & 0x03;
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    if (analex == nullptr || maFin <= 0) return 0;
    const int sorte = analex->DonneSorteEspaceJeton(maFin - 1);
    return sorte >= 0 && sorte <= 2 ? sorte : 0;
}

void Mot::FixeEspacement(int nombre, int genre)
{
    const int n = nombre < 0 ? 0 : nombre > 3 ? 3 : nombre;
    monEspacement = static_cast<uint8_t>(kEspacementFixe | n | ((genre & 0x03) << 2));
}

void Mot::CorrigeEspacement(int nombre, int genre, Mot* autre)
{
    int n = nombre < 0 ? 0 : nombre > 2 ? 2 : nombre;
    int g = genre >= 0 && genre <= 2 ? genre : 0;
    if (g == 2 && !EspaceFineDisponible()) {
        const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
        const _Reglages* reglages = analex != nullptr ? analex->DonneReglages() : nullptr;
        const int region = reglages != nullptr ? reglages->auteur.region : 0;
        if (region == 3 || region == 4)
            n = 0;
        else
            g = 1;
    }
    if (n == 0) g = 0;
    FixeEspacement(n, g);
    // The reading's own form codes carry its blanks after (B the count, A
    // the kind): the detections of the spacing rules hold while they differ
    // from those the reading was fixed with.
    MetsCodesForme(static_cast<uint8_t>(g), static_cast<uint8_t>(n));
    MetsModifie(true);
    if (autre != nullptr && autre != this) {
        MetsIndicateurs(0x4000000, true);
        autre->MetsIndicateurs(0x8000000, true);
    }
}

bool Mot::FinitParJetonMarque() const
{
    return ASautApresDernierJeton();
}

bool Mot::FinitParJetonMarque2() const
{
    return ASautMasqueApresDernierJeton();
}

bool Mot::EstSigneOuvrant() const
{
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    return analex != nullptr && monDebut >= 0 && maFin > monDebut &&
           analex->DonneRoleJeton(monDebut) == JetonPhrase::kRoleOuvrant;
}

bool Mot::EstSigneFermant() const
{
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    return analex != nullptr && maFin > 0 && analex->DonneRoleJeton(maFin - 1) == JetonPhrase::kRoleFermant;
}

bool Mot::EspaceFineDisponible() const
{
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    return analex != nullptr && analex->EspaceFineDisponible();
}
