#pragma once
// Readers of the alert lists of the condition table. Every record begins
// with a u16 H: bits 0-12 the number n (0 ends the list), bits 13-14 the
// class, bit 15 conditions follow. After H:
//   entry alert:      [u32 conditions when bit 15], u32 text;
//   government alert: [u16 relation + 1, u32 conditions, when bit 15], u32 text;
//   lexeme alert:     u16 relation, u32 conditions, u32 text.
// A record cut by the end of the table ends the list.

#include <cstdint>

#include "engine/lexicon/TablesCooc.h"

class Dico;
class LstAlertes;
class typAlerte;

class IterAlertes {
public:
    explicit IterAlertes(const LstAlertes& liste);
    virtual ~IterAlertes() = default;

    // The next alert; false at the end (the position and the class bits
    // are then cleared).
    bool Suivant(typAlerte& alerte);

protected:
    // The kind's fields after H; false when the record is cut.
    virtual bool LisSuite(typAlerte& alerte, bool conditions) = 0;

    CurseurCooc maPosition;
    uint8_t maSorte = 0;
    Dico* monProprietaire = nullptr;
    const uint8_t* monDebut = nullptr;
};

class IterAlertesCooc : public IterAlertes {
public:
    using IterAlertes::IterAlertes;

protected:
    bool LisSuite(typAlerte& alerte, bool conditions) override;
};

class IterAlertesRegime : public IterAlertes {
public:
    using IterAlertes::IterAlertes;

protected:
    bool LisSuite(typAlerte& alerte, bool conditions) override;
};

class IterAlertesAdj : public IterAlertes {
public:
    using IterAlertes::IterAlertes;

protected:
    bool LisSuite(typAlerte& alerte, bool conditions) override;
};
