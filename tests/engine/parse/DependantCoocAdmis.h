#pragma once
// A fixture dependant for the cooccurrence attachments: its intersection
// with the head's set succeeds for the relations of `admises` (all by
// default), the set given back unchanged; and a controller that keeps no
// analysis.

#include <cstdint>

#include "base/containers/Tas.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"

class Liste;
class Mot;
class CellulePhrase;

class DependantCoocAdmis : public SArbre {
public:
    DependantCoocAdmis(Mot* mot, Tas* tas, uint16_t admises = 0xFFFF) : SArbre(mot, tas), mesAdmises(admises) {}
    SCoocs* ChercheCooccurrenceAvec(SArbre* /*autre*/, SCoocs* coocs, uint16_t sorte, uint16_t /*categorie*/,
                                    uint8_t /*octet*/, Tas* tas, uint8_t /*mode*/) override
    {
        if (coocs == nullptr || sorte > 15 || (mesAdmises & (1u << sorte)) == 0) return nullptr;
        return new (tas) SCoocs(*coocs, 1, 0, coocs->DonneAttendues(), 0, 0, nullptr);
    }
    uint16_t mesAdmises;
};

class ControleurSansAnalyse : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};
