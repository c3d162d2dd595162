/*
 * Tests usage alerts on the head node of a sentence cell and raises their remark through the
 * remark services. The Verifie methods share one course: ask ASignaler first, test the conditions
 * with a local PoidsCond, then call Signale. Where conditions were tested, the remark needs a
 * monPoidsA of at least 128; an alert without conditions relies on Inutile instead.
 */
#include "engine/lexicon/typAlerte.h"

#include "engine/lexicon/CandidatCooc.h"
#include "engine/lexicon/CoocNoeud.h"
#include "engine/lexicon/IterCondCooc.h"
#include "engine/lexicon/LstCondCooc.h"
#include "engine/lexicon/PoidsCond.h"
#include "engine/lexicon/ServicesArbre.h"

bool typAlerte::ASignaler(typLien* cellule) const
{
    ServicesRemarques* r = DonneServicesRemarques();
    return r != nullptr && r->RemarqueDUsageEstASignalerSelon(monNumero, DonneClasse() == 2, cellule);
}

bool typAlerte::Inutile(typLien* cellule)
{
    ServicesArbre* a = DonneServicesArbre();
    SArbre* tete = a != nullptr ? a->DonneNoeudDeCellule(cellule) : nullptr;
    // A cell without a head node counts as useless, so no unconditional alert is raised on it.
    if (tete == nullptr) return true;
    const uint8_t poids = a->DonnePoids(tete);
    // A head of weight 72 without a marked child is useless unless a child also weighs 72; at 73
    // it is useful whatever its children.
    return !a->AUnFilsMarque(tete) && poids <= 72 && !a->UnFilsDePoids(tete, poids);
}

void typAlerte::Signale(typLien* cellule, int argument)
{
    ServicesRemarques* r = DonneServicesRemarques();
    if (r != nullptr)
        r->SignaleRemarqueDUsage(monProprietaire, cellule, monNumero, monTexte, DonneClasse() == 0, argument);
}

void typAlerteCooc::Verifie(typLien* cellule, int argument, const CandidatCooc* candidat)
{
    if (!ASignaler(cellule)) return;
    PoidsCond poids;
    if (maValeur == 0) {
        if (!Inutile(cellule)) Signale(cellule, argument);
        return;
    }
    IterCondCooc relations(maValeur, 3);
    typCondCooc record;
    while (relations.Suivant(record)) {
        record.monMode = 3;
        const int d = record.monCode;
        int nombre = 1;
        if (candidat != nullptr && (d == 6 || d == 12 || d == 13)) {
            nombre = candidat->Compteur(d);
            // A candidate that counts none of relation 6, 12 or 13 is tested as if it counted one.
            if (nombre == 0) nombre = 1;
        }
        // All relations must hold: the first failure ends the test without a remark. They share
        // poids, which is read only after the last one.
        if (!VerifieDependant(record, cellule, nombre, &poids)) return;
    }
    if (poids.monPoidsA >= 128) Signale(cellule, argument);
}

void typAlerteRegime::Verifie(typLien* cellule, int argument, const CandidatCooc* /*candidat*/)
{
    if (!ASignaler(cellule)) return;
    PoidsCond poids;
    if (monCode == 0xFFFF) {
        if (!Inutile(cellule)) Signale(cellule, argument);
        return;
    }
    if (VerifieDependant(*this, cellule, 1, &poids) && poids.monPoidsA >= 128) Signale(cellule, argument);
}

void typAlerteAdj::Verifie(typLien* cellule, int argument, const CandidatCooc* /*candidat*/)
{
    if (!ASignaler(cellule)) return;
    PoidsCond poids;
    if (maValeur == 0 && Inutile(cellule)) return;
    ServicesArbre* a = DonneServicesArbre();
    SArbre* tete = a != nullptr ? a->DonneNoeudDeCellule(cellule) : nullptr;
    if (tete == nullptr) return;
    SArbre* noeud = a->DonneNoeudDeCode(a->DonneNoyau(tete), monCode, cellule);
    if (noeud == nullptr) return;
    if (maValeur != 0) {
        // Changing the sorte on a copy leaves the alert's own condition fields as they were read.
        typCondCooc condition = *this;
        condition.maSorte = 4;
        const LstCondCooc liste(condition);
        if (!liste.EvalueSurNoeud(noeud, cellule, tete, 15, &poids) || poids.monPoidsA < 128) return;
    }
    Signale(cellule, argument);
}
