/*
 * Counts detections by prism, adding each one to the prism's ancestors as well. CompteDetection
 * turns a review kind into a prism through DonnePrismeDeSorte, which consults the settings in
 * force, then climbs with DonnePrismeParent. No parent links are read: the tree follows from the
 * order of the prism table and the level of each row. The value 0 means both the root and no
 * prism, which is what ends a climb.
 */
#include "app/corrector/sStats.h"

#include "engine/parse/TableInfoPrismes.h"
#include "settings/Prefs.h"
#include "settings/PrefsEnMemoire.h"

namespace {

// A number without a row gets level 0, like a root, so it has no parent.
int Niveau(int prisme)
{
    const InfoPrisme* info = DonneInfoPrisme(prisme);
    return info != nullptr ? info->niveau : 0;
}

// A level 0-2 setting reaches the kind: level 1 for an even kind, 2 for an
// odd one.
bool NiveauAtteint(std::uint8_t niveau, std::uint16_t sorte)
{
    return niveau >= ((sorte % 2) == 0 ? 1 : 2);
}

bool ConditionSorte(std::uint16_t sorte)
{
    if (sorte < 3 || sorte > 68) return true;
    const Prefs& prefs = DonnePrefsEnVigueur();
    const _Reglages& r = prefs.mesReglages;
    const _ReglagesPrisme& p = prefs.mesReglagesPrisme;
    // The thirteen switches of the pragmatic reviews, in the order of the
    // kinds 3, 5, 6, 7, 8, 9, 10, 12 (then 11), 13-16, 17, 18, 19.
    switch (sorte) {
        case 2:
        case 4: return true;
        case 3: return p.phrVerbeNonPrinc != 0;
        case 5: return p.sigles != 0;
        case 6: return p.argent != 0;
        case 7: return p.pourcentages != 0;
        case 8: return p.quantitesPrecises != 0;
        case 9: return p.quantitesFloues != 0;
        case 10: return p.quandDates != 0;
        case 12: return p.quandDeictiques != 0;
        case 11: return p.quandAutres != 0;
        case 13:
        case 14:
        case 15:
        case 16: return p.coordonnees != 0;
        case 17: return p.nomsDeLieux != 0;
        case 18: return p.ouDeictiques != 0;
        case 19: return p.ouAutres != 0;
        default: break;
    }
    if (sorte <= 31) {
        if (r.regionalismes.alerterRegionalismes == 0) return false;
        // Each entry serves two consecutive kinds from 20 to 31. Kind 25 gives index (25 - 20) / 2
        // = 2, the third entry, and being odd it needs level 2.
        const std::uint8_t niveaux[] = {r.regionalismes.alerterBelgique, r.regionalismes.alerterFrance,
                                        r.regionalismes.alerterQuebec,   r.regionalismes.alerterSuisse,
                                        r.regionalismes.alerterAntilles, r.regionalismes.alerterAutres};
        return NiveauAtteint(niveaux[(sorte - 20) / 2], sorte);
    }
    if (sorte <= 41) {
        if (r.niveaux.alerterNiveauxDeLangue == 0) return false;
        // Very familiar, familiar, slang, formal, archaic.
        const std::uint8_t niveaux[] = {r.niveaux.alerterVulgaires, r.niveaux.alerterFamiliers,
                                        r.niveaux.alerterArgotiques, r.niveaux.alerterLitteraires,
                                        r.niveaux.alerterArchaiques};
        return NiveauAtteint(niveaux[(sorte - 32) / 2], sorte);
    }
    if (sorte <= 61) {
        // In each group of five: the semantic level above 3, 2, 1, 0, then
        // nothing.
        const int rang = (sorte - 42) % 5;
        // Kind 42 has rank 0 and needs a sensitivity above 3, kind 45 has rank 3 and needs one
        // above 0, and kind 46 has rank 4 and passes at any setting.
        return rang == 4 || p.sensibiliteSemantique > 3 - rang;
    }
    if (sorte == 63) return r.abreviations != 0;
    if (sorte == 67) return p.sensibiliteMotsRares >= 1;
    if (sorte == 68) return p.sensibiliteMotsRares >= 2;
    // Kinds 62, 64, 65 and 66 end here and depend on no setting.
    return true;
}

}  // namespace

sStats::sStats()
{
    VideDetections();
}

void sStats::VideDetections()
{
    nbAlertes = nbAmbig = nbErreurs = nbErreursNC = 0;
    for (std::int32_t& n : tabOccurPrisme) n = 0;
    for (std::int32_t& n : tabAlertes) n = 0;
    for (std::int32_t& n : tabErreursMineures) n = 0;
    for (std::int32_t& n : tabErreursMajeures) n = 0;
    for (std::int32_t& n : tabErreursCorrigees) n = 0;
    // Must follow the loop that zeroes the table, which would otherwise erase the -1.
    tabOccurPrisme[kPrismeRepetitions] = -1;
}

void sStats::Vide()
{
    nbParag = nbMots = nbCarSansEsp = nbCarac = 0;
    freqMots.VideCases();
    freqEtymo.VideCases();
    VideDetections();
}

std::uint16_t DonnePrismeDeSorte(std::uint16_t sorte)
{
    if (sorte < 2 || sorte > 68 || !ConditionSorte(sorte)) return 0;
    const InfoPrisme* info = DonneInfoPrisme(sorte);
    return info != nullptr ? info->prismeAffiche : 0;
}

std::uint16_t DonnePrismeParent(std::uint16_t prisme)
{
    const int niveau = Niveau(prisme);
    if (prisme >= kNbPrismes || niveau <= 0) return 0;
    // The parent is the nearest earlier row exactly one level up. With levels 0, 1, 2, 2 in rows 0
    // to 3, row 3 skips row 2 and finds row 1. The result is always smaller than the prism given,
    // so repeated climbs end.
    for (int q = prisme - 1; q >= 0; --q)
        if (Niveau(q) == niveau - 1) return static_cast<std::uint16_t>(q);
    return 0;
}

bool EstSousPrisme(std::uint16_t a, std::uint16_t b)
{
    // Handled apart because every climb ends at 0, which would make each prism a descendant of it.
    if (b == 0) return a == 0;
    for (std::uint16_t p = a;; p = DonnePrismeParent(p)) {
        if (p == b) return true;
        if (p == 0) return false;
    }
}

void CompteDetection(sStats& stats, std::uint16_t code)
{
    std::uint16_t prisme = code;
    // Codes 2 to 68 are read as review kinds, never as prism numbers, and a kind disabled by the
    // settings counts nothing. Other codes are taken as prisms directly.
    if (code >= 2 && code <= 68) {
        prisme = DonnePrismeDeSorte(code);
        if (prisme == 0) return;
    }
    if (prisme < 1 || prisme >= sStats::kNbPrismes) return;
    ++stats.tabOccurPrisme[prisme];
    // The ancestors down to depth 1; the root is never counted.
    for (std::uint16_t p = DonnePrismeParent(prisme); p != 0 && Niveau(p) >= 1; p = DonnePrismeParent(p))
        ++stats.tabOccurPrisme[p];
}
