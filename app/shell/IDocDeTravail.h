#pragma once
// What the application's core asks of a working document: its text, its
// button and its icon, and closing it.

#include <cstdint>
#include <string>

#include "app/shell/ITexoDocument.h"
#include "base/text/UniChaine.h"

class IDocDeTravail : public ITexoDocument {
public:
    ~IDocDeTravail() override;
    // In UTF-16 units.
    virtual std::int32_t DonneLongueurTexte() const = 0;
    virtual UniChaine DonneTexte() const = 0;
    virtual void Ferme() = 0;
    virtual void MetsActifBoutonFermer(bool actif) = 0;
    // The button's title and its tool tip, the help text of that row.
    virtual void MetsTitreBoutonFermer(const std::string& titre, int ligneAide) = 0;
    // Shows the icon of the file at that path.
    virtual void MetsIconeTexteur(const std::string& chemin) = 0;
    // Replaces the whole text, without attributes.
    virtual void MetsTexte(const UniChaine& texte) = 0;
};
