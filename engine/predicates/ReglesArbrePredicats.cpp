#include "engine/predicates/ReglesArbrePredicats.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/words/ClassesCategories.h"

bool ReglesArbrePredicats::Teste(TestArbre test, SArbre* n, SArbre* /*autre*/, int argument)
{
    switch (test) {
        case TestArbre::VerbeLexie741AvecFils52Lexie272Ou301:
            // The two bools of the member as bits 1 and 2 of the argument.
            return VerbeLexie741AvecFils52Lexie272Ou301(n, (argument & 1) != 0, (argument & 2) != 0);
        case TestArbre::NoyauEstLexie115Ou118Ou119: return NoyauEstLexie115Ou118Ou119(n);
        case TestArbre::NoyauEstLexie189Ou1027: return NoyauEstLexie189Ou1027(n);
        case TestArbre::NoyauEstLexie673Ou803: return NoyauEstLexie673Ou803(n);
        case TestArbre::EstNomPropreDeLieu: return EstNomPropreDeLieu(n);
        case TestArbre::NoyauEstLexie154Ou285: return NoyauEstLexie154Ou285(n);
        case TestArbre::NoyauEstLexie154Ou285Ou1056: return NoyauEstLexie154Ou285Ou1056(n);
        case TestArbre::NoyauATrait1069HorsSemantique1641Et1668: return NoyauATrait1069HorsSemantique1641Et1668(n);
        case TestArbre::NoyauATrait1069DeValeurAutreQue128: return NoyauATrait1069DeValeurAutreQue128(n);
        case TestArbre::DeterminantPeutEtrePluriel: return DeterminantPeutEtrePluriel(n);
        case TestArbre::AnalyseGroupeDeQuantite: {
            // The analysis succeeds and sets its first out flag.
            bool sorties[5];
            return AnalyseGroupeDeQuantite(n, argument != 0, false, sorties) && sorties[0];
        }
        default: return false;
    }
}

SArbre* ReglesArbrePredicats::DonneNoeudQuantifie(SArbre* /*o*/, SArbre* /*n*/)
{
    return nullptr;
}

bool ReglesArbrePredicats::TraitVerifiePourNoeud(SArbre* /*n*/, int /*trait*/)
{
    return false;
}

SArbre* ReglesArbrePredicats::DonneComplementSemantique(SArbre* /*n*/)
{
    return nullptr;
}

void ReglesArbrePredicats::PondereCandidat(int pourcentage)
{
    ::PondereCandidat(pourcentage, true);
}

bool ReglesArbrePredicats::EstCategorieDeClasse(int categorie, int classe) const
{
    return ::EstCategorieDeClasse(categorie, classe);
}

bool ReglesArbrePredicats::TesteModesSelon(uint32_t /*valeur*/, const SArbre* /*n*/) const
{
    return false;
}

bool ReglesArbrePredicats::PredicatRattachement(int /*relation*/, SArbre* /*dependant*/, SArbre* /*tete*/)
{
    return false;
}

ServicesReglesArbre::PredicatTableRattachement ReglesArbrePredicats::DonnePredicatTableRattachement(int /*categorie*/,
                                                                                                    int /*choix*/) const
{
    return nullptr;
}

ReglesArbrePredicats& DonneReglesArbrePredicats()
{
    static ReglesArbrePredicats sRegles;
    return sRegles;
}
