#pragma once
// An alert list of the condition table (sorte 2: the alerts of a
// cooccurrence entry, 3: the government alerts of a dictionary, 4: the
// alerts of a lexeme), in mode 3, with the Dico that owns it (whose second
// trie level gives the alerts' texts).

#include <cstdint>

#include "engine/lexicon/LstCondCooc.h"

class Dico;
struct CandidatCooc;
struct typLien;

class LstAlertes : public LstCondCooc {
public:
    LstAlertes(uint32_t valeur, uint8_t sorte, Dico* proprietaire) : monProprietaire(proprietaire)
    {
        MetsValeur(valeur);
        MetsSorte(sorte);
        MetsMode(3);
    }
    virtual ~LstAlertes() = default;

    // Reads every alert in list order and checks it on the cell's node.
    virtual void VerifieAlertes(typLien* cellule, int argument, const CandidatCooc* candidat) = 0;

    Dico* DonneProprietaire() const { return monProprietaire; }

private:
    Dico* monProprietaire;
};

class LstAlertesCooc : public LstAlertes {
public:
    LstAlertesCooc(uint32_t valeur, Dico* proprietaire) : LstAlertes(valeur, 2, proprietaire) {}
    void VerifieAlertes(typLien* cellule, int argument, const CandidatCooc* candidat) override;
};

class LstAlertesRegime : public LstAlertes {
public:
    LstAlertesRegime(uint32_t valeur, Dico* proprietaire) : LstAlertes(valeur, 3, proprietaire) {}
    void VerifieAlertes(typLien* cellule, int argument, const CandidatCooc* candidat) override;
};

class LstAlertesAdj : public LstAlertes {
public:
    LstAlertesAdj(uint32_t valeur, Dico* proprietaire) : LstAlertes(valeur, 4, proprietaire) {}
    void VerifieAlertes(typLien* cellule, int argument, const CandidatCooc* candidat) override;
};
