/*
 * Fills a settings block with default, recommended or preset values, and tells whether two blocks
 * differ. The functions keep no state of their own: they work on the blocks they are given.
 * Recommended values are written section by section, and several sections read the author's data,
 * which must therefore be set first. Presets modify the block in place, and a preset is recognised
 * by applying it to a copy and looking for a change. The comparisons are split into analysis,
 * alerts and tags, so a caller can tell which sort of setting changed.
 */
#include "settings/_Reglages.h"

#include <cstring>

namespace {

// The length of a tag, never reading past its field.
int LongueurBalise(const char (&balise)[kTailleBalise])
{
    return static_cast<int>(strnlen(balise, kTailleBalise));
}

bool MemeBalise(const char (&a)[kTailleBalise], const char (&b)[kTailleBalise])
{
    // Stops at the first null byte, so leftovers after the end of the text do not count, and the
    // bound covers a field that has no null.
    return std::strncmp(a, b, kTailleBalise) == 0;
}

// Replaces a tag with a text of at most 10 bytes, the rest of the field
// cleared.
void MetsBalise(char (&balise)[kTailleBalise], const char* texte)
{
    // Clearing first guarantees the final null: the copy below writes at most kTailleBalise - 1
    // bytes, so a longer text is cut and the last byte stays 0.
    std::memset(balise, 0, kTailleBalise);
    std::strncpy(balise, texte, kTailleBalise - 1);
}

std::uint8_t Drapeau(bool b)
{
    return b ? 1 : 0;
}

// ---- Recommended values, one section at a time

void ConseilRegionalismes(_Reglages& r)
{
    // The author's region picks the one code set to 1: region 3 gives alerterQuebec 1 and the five
    // others 0. Region 0 matches none, which leaves the family flag on with six codes at 0.
    const std::uint8_t region = r.auteur.region;
    _Regionalismes& g = r.regionalismes;
    g.alerterRegionalismes = 1;
    g.alerterBelgique = Drapeau(region == 1);
    g.alerterFrance = Drapeau(region == 2);
    g.alerterQuebec = Drapeau(region == 3);
    g.alerterSuisse = Drapeau(region == 4);
    g.alerterAntilles = Drapeau(region == 5);
    g.alerterAutres = Drapeau(region == 6);
}

void ConseilGeneral(_Reglages& r)
{
    r.general.retourDeChariotEstFinDePhrase = 0;
    r.general.retourDeChariotEstFinDeParagraphe = 0;
    r.general.filtreDesDetections = 1;
}

void ConseilNiveauxInconvenantsOffensants(_Reglages& r)
{
    _Niveaux& n = r.niveaux;
    n.alerterNiveauxDeLangue = 1;
    n.alerterLitteraires = 0;
    n.alerterFamiliers = 1;
    n.alerterVulgaires = 1;
    n.alerterArgotiques = 1;
    n.alerterArchaiques = 0;

    r.inconvenants = _Inconvenants{1, 1, 1, 1, 1};
    r.offensants = _Offensants{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
}

void ConseilConfusionsAnglicismes(_Reglages& r)
{
    const _Auteur& a = r.auteur;
    // Code 1 needs both conditions, nonFrancophone at 0 and habilete not 0. Either one failing
    // gives 2 to the four confusion codes.
    const std::uint8_t code = (a.nonFrancophone == 0 && a.habilete != 0) ? 1 : 2;
    _Confusions& c = r.confusions;
    c.alerterConfusions = 1;
    c.alerterHomonymes = code;
    c.alerterParonymes = code;
    c.alerterSemantiques = code;
    c.alerterDiverses = code;
    c.alerterMotsRares = 1;

    const bool quebec = a.region == 3;
    _ExpAnglaises& e = r.expressionsAnglaises;
    e.alerterAnglicismes = 1;
    e.remplacerAnglicismes = Drapeau(quebec);
    e.alerterCalques = 1;
    e.remplacerCalques = Drapeau(quebec);
    // Outside region 3 the code is 0. In region 3 it is 2 when habilete is 0, and 1 for any other
    // habilete.
    e.alerterFauxAmis = !quebec ? 0 : (a.habilete == 0 ? 2 : 1);
}

void ConseilMajuscules(_Reglages& r)
{
    // The values are positional and follow the declaration order of the struct, so reordering its
    // fields would silently change what this line sets. The same holds for the other braced blocks
    // here.
    r.majuscules = _Majuscules{1, 0, 0, 1, 0, 0, 0};
}

void ConseilPonctuation(_Reglages& r)
{
    r.ponctuation = _Ponctuation{1, 1, 1};
    // This one tolerance belongs to section 6; ConseilTolerancesElision sets the others and leaves
    // it alone.
    r.tolerances.tolereInterroAffirm = 0;
}

void ConseilEspacements(_Reglages& r)
{
    // Holds a spacing code and not a flag: 5 for region 4, 2 for the other regions. It serves both
    // the space before a colon and the French quotation marks.
    const std::uint8_t suisse = r.auteur.region == 4 ? 5 : 2;
    _Espacements& e = r.espacements;
    e.corrigerEspacesSuperflues = 1;
    e.corrigerEspacesSignesPonctuation = 1;
    e.corrigerEspacesSignesPonctuationParPaire = 1;
    e.corrigerEspacesAutres = 1;
    e.espaceAvantPointVirgule = 5;
    e.espaceAvantPourcentage = 2;
    e.espaceAvantNumeraires = 2;
    e.espaceAvantUnitesDeMesure = 2;
    e.espaceNombreDe4Chiffres = 4;
    e.espaceTriades = 2;
    e.espacePrenomNom = 4;
    e.espaceMmeNP = 2;
    e.espaceJourMois = 4;
    e.espaceMoisAnnee = 4;
    e.espaceApposNum = 2;
    e.espaceAvantDeuxPoints = suisse;
    e.espaceApresDeuxPoints = 1;
    e.espaceAvantPointsExclEtInterr = 5;
    e.espaceApresPointsExclEtInterr = 1;
    e.espaceApresPointFinal = 1;
    e.espaceCrochets = 0;
    e.espaceParentheses = 0;
    e.espaceGuillemetsFrancais = suisse;
    e.espaceGuillemetsDroits = 0;
    e.espaceGuillemetsAnglais = 0;
    e.espaceGuillemetsAngSimples = 0;
    e.espaceTirets = 1;
}

void ConseilTypographieGuillemets(_Reglages& r)
{
    r.typographie.tirets = 1;
    r.typographie.exigerTiret = 1;
    r.guillemets = _Guillemets{1, 1, 1, 0, 0, 0, 1};
}

void ConseilTolerancesElision(_Reglages& r)
{
    _Tolerances& t = r.tolerances;
    t.tolere2emePour2e = 0;
    t.tolereNonFeminisationDesTitres = 0;
    t.tolereNeManquant = 0;
    t.tolereSMTelQuel = 0;
    t.tolereSymboleDegre = 0;
    t.tolereOEspagnol = 0;
    r.elision.choixElisionLorsque = 0;
}

// ---- Families of alert codes

bool CodesNonNuls(const _Regionalismes& g)
{
    // The family flag is not read here: a family that is switched off can still give true if one
    // of its codes is set. The callers look at the flag themselves.
    return g.alerterBelgique || g.alerterFrance || g.alerterQuebec || g.alerterSuisse || g.alerterAntilles ||
           g.alerterAutres;
}

bool CodesNonNuls(const _Niveaux& n)
{
    return n.alerterLitteraires || n.alerterFamiliers || n.alerterVulgaires || n.alerterArgotiques ||
           n.alerterArchaiques;
}

// The four confusion codes and the rare-word flag.
bool CodesNonNuls(const _Confusions& c)
{
    return c.alerterHomonymes || c.alerterParonymes || c.alerterSemantiques || c.alerterDiverses || c.alerterMotsRares;
}

bool CodesNonNuls(const _Inconvenants& i)
{
    return i.alerterJuron || i.alerterScato || i.alerterSexuel || i.alerterViolent;
}

bool CodesNonNuls(const _Offensants& o)
{
    return o.alerterSexiste || o.alerterRaciste || o.alerterInjurieux || o.alerterMetier || o.alerterClasseSociale ||
           o.alerterPolitique || o.alerterHomophobe || o.alerterPejoratifHumain || o.alerterPejoratifChose;
}

bool MemesCodes(const _Regionalismes& a, const _Regionalismes& b)
{
    // Compares the codes without the family flag, unlike a comparison of the whole struct;
    // FamilleDifferente deals with the flags.
    return a.alerterBelgique == b.alerterBelgique && a.alerterFrance == b.alerterFrance &&
           a.alerterQuebec == b.alerterQuebec && a.alerterSuisse == b.alerterSuisse &&
           a.alerterAntilles == b.alerterAntilles && a.alerterAutres == b.alerterAutres;
}

bool MemesCodes(const _Niveaux& a, const _Niveaux& b)
{
    return a.alerterLitteraires == b.alerterLitteraires && a.alerterFamiliers == b.alerterFamiliers &&
           a.alerterVulgaires == b.alerterVulgaires && a.alerterArgotiques == b.alerterArgotiques &&
           a.alerterArchaiques == b.alerterArchaiques;
}

bool MemesCodes(const _Confusions& a, const _Confusions& b)
{
    return a.alerterHomonymes == b.alerterHomonymes && a.alerterParonymes == b.alerterParonymes &&
           a.alerterSemantiques == b.alerterSemantiques && a.alerterDiverses == b.alerterDiverses &&
           a.alerterMotsRares == b.alerterMotsRares;
}

bool MemesCodes(const _Inconvenants& a, const _Inconvenants& b)
{
    return a.alerterJuron == b.alerterJuron && a.alerterScato == b.alerterScato && a.alerterSexuel == b.alerterSexuel &&
           a.alerterViolent == b.alerterViolent;
}

bool MemesCodes(const _Offensants& a, const _Offensants& b)
{
    return a.alerterSexiste == b.alerterSexiste && a.alerterRaciste == b.alerterRaciste &&
           a.alerterInjurieux == b.alerterInjurieux && a.alerterMetier == b.alerterMetier &&
           a.alerterClasseSociale == b.alerterClasseSociale && a.alerterPolitique == b.alerterPolitique &&
           a.alerterHomophobe == b.alerterHomophobe && a.alerterPejoratifHumain == b.alerterPejoratifHumain &&
           a.alerterPejoratifChose == b.alerterPejoratifChose;
}

// A family differs when both flags are set and a code differs, or when only
// one block has its flag set and that block has a code that is not 0.
template <typename Famille>
bool FamilleDifferente(std::uint8_t drapeauA, const Famille& a, std::uint8_t drapeauB, const Famille& b)
{
    // With one block on and the other off, a block that is on but has all its codes at 0 counts as
    // equal to the one that is off, since neither has an alert code in force. With both off,
    // differing stored codes are ignored.
    if (drapeauA && drapeauB) return !MemesCodes(a, b);
    if (drapeauA) return CodesNonNuls(a);
    if (drapeauB) return CodesNonNuls(b);
    return false;
}

void AppliqueMoinsDAlertes(_Reglages& r)
{
    // Each family is switched off by its flag alone and its codes are kept. A family with all
    // codes at 0 keeps the flag it had, so both flag values are compatible with this preset in
    // that case.
    if (CodesNonNuls(r.regionalismes)) r.regionalismes.alerterRegionalismes = 0;
    if (CodesNonNuls(r.niveaux)) r.niveaux.alerterNiveauxDeLangue = 0;
    if (CodesNonNuls(r.confusions)) r.confusions.alerterConfusions = 0;
    if (CodesNonNuls(r.inconvenants)) r.inconvenants.alerterInconvenants = 0;
    if (CodesNonNuls(r.offensants)) r.offensants.alerterOffensants = 0;
    r.expressionsAnglaises.alerterAnglicismes = 0;
    r.expressionsAnglaises.alerterCalques = 0;
    r.expressionsAnglaises.alerterFauxAmis = 0;
    r.majuscules.alerterMotsInconnus = 0;
    r.majuscules.alerterMajusculesFacultatives = 0;
    r.majuscules.alerterGentiles = 0;
    r.ponctuation.alerterVirgulesManquantes = 0;
    r.ponctuation.alerterVirguleDevantMaisOuCar = 0;
    r.majuscules.tolererMajusculesInhabituelles = 1;
    r.ponctuation.aleterVirguleDesNosDePorte = 1;
}

// The region codes in the order of the region numbers 1 to 6.
std::uint8_t* CodeRegion(_Regionalismes& g, int region)
{
    // Gives a pointer into g, so the caller can change the code in place. A number outside 1 to 6,
    // such as region 0, gives null and must be tested for.
    switch (region) {
        case 1: return &g.alerterBelgique;
        case 2: return &g.alerterFrance;
        case 3: return &g.alerterQuebec;
        case 4: return &g.alerterSuisse;
        case 5: return &g.alerterAntilles;
        case 6: return &g.alerterAutres;
        default: return nullptr;
    }
}

void AppliqueJeuIntermediaire(_Reglages& r)
{
    r.regionalismes.alerterRegionalismes = 1;
    for (int k = 1; k <= 6; ++k) {
        std::uint8_t* code = CodeRegion(r.regionalismes, k);
        // The author's region becomes 1 whatever it was, a 2 elsewhere is lowered to 1, and a 0
        // elsewhere stays 0. With region 3 and codes France 2, Québec 0, Belgique 0, the result is
        // France 1, Québec 1, Belgique 0. The pointer needs no test because k stays within 1 to 6.
        if (r.auteur.region == k || *code == 2) *code = 1;
    }
    r.niveaux = _Niveaux{1, 1, 1, 1, 1, 1};
    r.inconvenants = _Inconvenants{1, 1, 1, 1, 1};
    r.offensants = _Offensants{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    if (CodesNonNuls(r.confusions)) r.confusions.alerterConfusions = 0;
    r.expressionsAnglaises.alerterAnglicismes = 1;
    r.expressionsAnglaises.alerterCalques = 1;
    r.expressionsAnglaises.alerterFauxAmis = 0;
    r.majuscules.alerterMotsInconnus = 0;
    r.majuscules.alerterMajusculesFacultatives = 0;
    r.majuscules.alerterGentiles = 0;
    r.majuscules.tolererMajusculesInhabituelles = 1;
    r.ponctuation.alerterVirgulesManquantes = 0;
    r.ponctuation.alerterVirguleDevantMaisOuCar = 0;
    r.ponctuation.aleterVirguleDesNosDePorte = 1;
}

void AppliquePlusDAlertes(_Reglages& r)
{
    r.regionalismes.alerterRegionalismes = 1;
    // Raises just the code of the author's region; the other region codes keep their values,
    // whereas the families below are overwritten whole. A region without a code changes nothing.
    if (std::uint8_t* code = CodeRegion(r.regionalismes, r.auteur.region)) *code = 2;
    r.niveaux = _Niveaux{1, 2, 2, 2, 2, 2};
    r.inconvenants = _Inconvenants{1, 2, 2, 2, 2};
    r.offensants = _Offensants{1, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    r.confusions = _Confusions{1, 2, 2, 2, 2, 1};
    r.expressionsAnglaises.alerterAnglicismes = 1;
    r.expressionsAnglaises.alerterCalques = 1;
    r.expressionsAnglaises.alerterFauxAmis = 2;
    r.majuscules.alerterMotsInconnus = 1;
    r.majuscules.alerterMajusculesFacultatives = 1;
    r.majuscules.alerterGentiles = 1;
    r.majuscules.tolererMajusculesInhabituelles = 0;
    r.ponctuation.alerterVirgulesManquantes = 1;
    r.ponctuation.alerterVirguleDevantMaisOuCar = 1;
    r.ponctuation.aleterVirguleDesNosDePorte = 2;
}

bool JeuCorrespond(const _Reglages& reglages, int niveau)
{
    // A preset matches when applying it changes nothing. Fields that the preset leaves alone
    // therefore cannot prevent a match. This relies on each preset giving the same result when
    // applied twice, and on none of them changing auteur, which they read. A number outside 1 to 4
    // would also change nothing and so match; the caller passes 1 to 4.
    _Reglages copie = reglages;
    AppliqueJeuPredefini(copie, niveau);
    return copie == reglages;
}

}  // namespace

bool _Balises::operator==(const _Balises& autre) const
{
    // Tags are compared as text through MemeBalise. Comparing the raw arrays would report a
    // difference between two equal tags that have different bytes after their null.
    return exclureTexteEntreBalises == autre.exclureTexteEntreBalises &&
           MemeBalise(baliseOuvrante, autre.baliseOuvrante) && MemeBalise(baliseFermante, autre.baliseFermante) &&
           MemeBalise(baliseOuvrante2, autre.baliseOuvrante2) && MemeBalise(baliseFermante2, autre.baliseFermante2) &&
           MemeBalise(baliseOuvrante3, autre.baliseOuvrante3) && MemeBalise(baliseFermante3, autre.baliseFermante3) &&
           exclureTexteReprisCourriel == autre.exclureTexteReprisCourriel;
}

void MetsReglagesParDefaut(_Reglages& r)
{
    _Balises& b = r.balises;
    b.exclureTexteEntreBalises = 0;
    MetsBalise(b.baliseOuvrante, "<");
    MetsBalise(b.baliseFermante, ">");
    MetsBalise(b.baliseOuvrante2, "");
    MetsBalise(b.baliseFermante2, "");
    MetsBalise(b.baliseOuvrante3, "");
    MetsBalise(b.baliseFermante3, "");
    b.exclureTexteReprisCourriel = 1;

    r.pronoms = _Pronoms{1, 1, 1, 1, 2, 3};
    r.auteur = _Auteur{0, 1, 0};
    r.motsTus.marquerMotsIgnores = 0;
    r.indexDuPanneau = 1;
    r.rectification = _Reforme{0, 0};
    r.abreviations = 1;
    r.doublerRetoursDeChariot = 0;

    // Must come after auteur is set, because sections 1, 4 and 7 read it. The fields set above
    // belong to none of the nine sections, so this call does not overwrite them.
    MetsValeursConseillees(r, 22);
}

void MetsValeursConseillees(_Reglages& r, int section)
{
    switch (section) {
        case 1: ConseilRegionalismes(r); break;
        case 2: ConseilGeneral(r); break;
        case 3: ConseilNiveauxInconvenantsOffensants(r); break;
        case 4: ConseilConfusionsAnglicismes(r); break;
        case 5: ConseilMajuscules(r); break;
        case 6: ConseilPonctuation(r); break;
        case 7: ConseilEspacements(r); break;
        case 8: ConseilTypographieGuillemets(r); break;
        case 9: ConseilTolerancesElision(r); break;
        case 22:
            // Calls itself with 1 to 9 and not with 22, so the recursion is one level deep. The
            // sections write separate fields and read nothing but auteur, so their order does not
            // affect the result.
            for (int s = 1; s <= 9; ++s) MetsValeursConseillees(r, s);
            break;
        default: break;
    }
}

void MetsReglagesDeBase(_Reglages& r)
{
    // This function writes part of the block: the tag texts, the individual spacing codes and the
    // confusion codes, among others, keep their earlier values. Call it on a block that is already
    // initialised.
    r.general = _General{0, 0, 0};
    r.tolerances = _Tolerances{1, 1, 1, 1, 1, 1, 1};
    r.balises.exclureTexteEntreBalises = 0;
    r.balises.exclureTexteReprisCourriel = 0;
    r.pronoms = _Pronoms{1, 1, 1, 1, 2, 3};
    r.auteur = _Auteur{0, 1, 0};
    r.regionalismes = _Regionalismes{1, 1, 1, 1, 1, 1, 1};
    r.niveaux = _Niveaux{1, 1, 1, 1, 1, 1};
    // Clearing the flag is enough to make FamilleDifferente ignore the codes left in place; the
    // same goes for inconvenants and offensants below.
    r.confusions.alerterConfusions = 0;
    r.expressionsAnglaises.alerterAnglicismes = 1;
    r.expressionsAnglaises.remplacerAnglicismes = 0;
    r.expressionsAnglaises.alerterCalques = 1;
    r.expressionsAnglaises.remplacerCalques = 0;
    r.expressionsAnglaises.alerterFauxAmis = 1;
    r.ponctuation = _Ponctuation{0, 0, 1};
    r.guillemets.alerterGuillemets = 0;
    r.majuscules = _Majuscules{0, 0, 1, 1, 0, 0, 0};
    r.espacements.corrigerEspacesSuperflues = 0;
    r.espacements.corrigerEspacesSignesPonctuation = 0;
    r.espacements.corrigerEspacesSignesPonctuationParPaire = 0;
    r.espacements.corrigerEspacesAutres = 0;
    r.typographie.tirets = 0;
    r.rectification = _Reforme{2, 0};
    r.elision.choixElisionLorsque = 0;
    r.inconvenants.alerterInconvenants = 0;
    r.offensants.alerterOffensants = 0;
}

void AppliqueJeuPredefini(_Reglages& r, int niveau)
{
    // Levels 2 to 4 adjust the current block and do not start from the defaults, so the result
    // depends on what was there. Level 3 applied after level 4, for example, clears
    // alerterConfusions but keeps the raised confusion codes. An unknown level changes nothing.
    switch (niveau) {
        case 1: MetsValeursConseillees(r, 22); break;
        case 2: AppliqueMoinsDAlertes(r); break;
        case 3: AppliqueJeuIntermediaire(r); break;
        case 4: AppliquePlusDAlertes(r); break;
        default: break;
    }
}

std::uint16_t DonneJeuxCorrespondants(const _Reglages& r)
{
    // Bit n stands for level n: a match with level 1 gives 2, with level 3 gives 8, and no match
    // at all gives 0. Levels 2 to 4 are tried in order and the first match ends the search.
    std::uint16_t masque = 0;
    if (JeuCorrespond(r, 1)) masque |= 2;
    if (JeuCorrespond(r, 2))
        masque |= 4;
    else if (JeuCorrespond(r, 3))
        masque |= 8;
    else if (JeuCorrespond(r, 4))
        masque |= 16;
    return masque;
}

bool ReglagesDifferent(const _Reglages& a, const _Reglages& b)
{
    return !(a == b);
}

bool ReglagesAnalyseDifferent(const _Reglages& a, const _Reglages& b)
{
    if (a.general.filtreDesDetections != b.general.filtreDesDetections || !(a.tolerances == b.tolerances) ||
        a.elision.choixElisionLorsque != b.elision.choixElisionLorsque || !(a.pronoms == b.pronoms) ||
        !(a.auteur == b.auteur))
        return true;

    // alerterFauxAmis is not compared here; ReglagesAlertesDifferent looks at it.
    const _ExpAnglaises& ea = a.expressionsAnglaises;
    const _ExpAnglaises& eb = b.expressionsAnglaises;
    if (ea.alerterAnglicismes != eb.alerterAnglicismes || ea.remplacerAnglicismes != eb.remplacerAnglicismes ||
        ea.alerterCalques != eb.alerterCalques || ea.remplacerCalques != eb.remplacerCalques)
        return true;

    if (!(a.ponctuation == b.ponctuation) || !(a.guillemets == b.guillemets)) return true;

    // Compared field by field because alerterMotsInconnusEnMajusculePremiereFois must stay out: it
    // counts as an alert setting and is compared in ReglagesAlertesDifferent.
    const _Majuscules& ma = a.majuscules;
    const _Majuscules& mb = b.majuscules;
    if (ma.alerterMotsInconnus != mb.alerterMotsInconnus ||
        ma.alerterMajusculesFacultatives != mb.alerterMajusculesFacultatives ||
        ma.alerterGentiles != mb.alerterGentiles ||
        ma.tolererMajusculesNonAccentuees != mb.tolererMajusculesNonAccentuees ||
        ma.tolererMajusculesApresDeuxPoints != mb.tolererMajusculesApresDeuxPoints ||
        ma.tolererMajusculesInhabituelles != mb.tolererMajusculesInhabituelles)
        return true;

    if (!(a.espacements == b.espacements) || !(a.typographie == b.typographie)) return true;

    const _Reforme& ra = a.rectification;
    const _Reforme& rb = b.rectification;
    if (ra.choixRectificationOrthographe != rb.choixRectificationOrthographe) return true;
    // The ambiguity choice counts only when the spelling choice is 2 in both blocks. Two blocks
    // with choice 0 and different ambiguity choices are equal here; with choice 2 they differ.
    if (ra.choixRectificationOrthographe == 2 && rb.choixRectificationOrthographe == 2 &&
        ra.choixAmbiguiteRectification != rb.choixAmbiguiteRectification)
        return true;

    // Of the language levels, the analysis comparison sees just whether familiar words are alerted
    // at all. Going from code 1 to code 2 gives no difference here, while ReglagesAlertesDifferent
    // reports it when both family flags are on.
    const bool familiersA = a.niveaux.alerterNiveauxDeLangue && a.niveaux.alerterFamiliers != 0;
    const bool familiersB = b.niveaux.alerterNiveauxDeLangue && b.niveaux.alerterFamiliers != 0;
    return familiersA != familiersB;
}

bool ReglagesAlertesDifferent(const _Reglages& a, const _Reglages& b)
{
    if (a.general.retourDeChariotEstFinDeParagraphe != b.general.retourDeChariotEstFinDeParagraphe ||
        a.expressionsAnglaises.alerterFauxAmis != b.expressionsAnglaises.alerterFauxAmis ||
        a.majuscules.alerterMotsInconnusEnMajusculePremiereFois !=
            b.majuscules.alerterMotsInconnusEnMajusculePremiereFois ||
        a.motsTus.marquerMotsIgnores != b.motsTus.marquerMotsIgnores ||
        // Only what the corrector shows and counts of the revisions.
        a.abreviations != b.abreviations)
        return true;

    // Going through FamilleDifferente means that a code changed while its family is off in both
    // blocks does not count as a difference.
    return FamilleDifferente(a.regionalismes.alerterRegionalismes, a.regionalismes,
                             b.regionalismes.alerterRegionalismes, b.regionalismes) ||
           FamilleDifferente(a.niveaux.alerterNiveauxDeLangue, a.niveaux, b.niveaux.alerterNiveauxDeLangue,
                             b.niveaux) ||
           FamilleDifferente(a.confusions.alerterConfusions, a.confusions, b.confusions.alerterConfusions,
                             b.confusions) ||
           FamilleDifferente(a.inconvenants.alerterInconvenants, a.inconvenants, b.inconvenants.alerterInconvenants,
                             b.inconvenants) ||
           FamilleDifferente(a.offensants.alerterOffensants, a.offensants, b.offensants.alerterOffensants,
                             b.offensants);
}

bool BalisesDifferent(const _Reglages& a, const _Reglages& b)
{
    // The analysis and alert comparisons do not look at balises, so a caller that needs to notice
    // a tag change must ask here as well.
    return !(a.balises == b.balises);
}

void DonnePairesBalises(const _Reglages& r, int& nbPaires, const char* ouvrantes[3], const char* fermantes[3],
                        int longueursOuvrantes[3], int longueursFermantes[3])
{
    // Set before the early return, so the count is valid even when exclusion is off. The output
    // arrays are then left untouched, and entries from nbPaires onwards must not be read.
    nbPaires = 0;
    if (r.balises.exclureTexteEntreBalises == 0) return;
    // Pointers to whole arrays keep the field size in the type, which LongueurBalise needs for its
    // bound.
    const char(*paires[3][2])[kTailleBalise] = {
        {&r.balises.baliseOuvrante, &r.balises.baliseFermante},
        {&r.balises.baliseOuvrante2, &r.balises.baliseFermante2},
        {&r.balises.baliseOuvrante3, &r.balises.baliseFermante3},
    };
    for (const auto& paire : paires) {
        const int lo = LongueurBalise(*paire[0]);
        const int lf = LongueurBalise(*paire[1]);
        // Both tags must be 1 to 3 bytes long, otherwise the whole pair is dropped. With the
        // default texts and exclusion on, "<" and ">" are kept and the two empty pairs skipped,
        // giving one pair; a four-byte tag such as "<!--" is skipped too.
        if (lo < 1 || lo > 3 || lf < 1 || lf > 3) continue;
        // Kept pairs are packed from index 0, so a valid third pair comes first if the other two
        // are dropped. The pointers lead into r itself: they hold while r lives, and the text
        // changes with it. Use the lengths given beside them.
        ouvrantes[nbPaires] = *paire[0];
        fermantes[nbPaires] = *paire[1];
        longueursOuvrantes[nbPaires] = lo;
        longueursFermantes[nbPaires] = lf;
        ++nbPaires;
    }
}

bool SignaleAnglicismesSeulement(const _Reglages& r)
{
    // Exactly one of this test and the next is true while alerterAnglicismes is on. When it is off
    // both are false, even if remplacerAnglicismes is set.
    return r.expressionsAnglaises.alerterAnglicismes && !r.expressionsAnglaises.remplacerAnglicismes;
}

bool SignaleEtRemplaceAnglicismes(const _Reglages& r)
{
    return r.expressionsAnglaises.alerterAnglicismes && r.expressionsAnglaises.remplacerAnglicismes;
}
