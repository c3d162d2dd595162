/*
 * Turns the fields of a dictionary line into a word record and back, with keyword tables shared by
 * both directions. Import stores the written form, then the kind, then the model or forms, the
 * definition and last the keywords, because the model and keyword steps read what earlier ones put
 * in the record. Export goes the other way: DonneLigneExport lays out the fields and takes the
 * keyword one from DonneMotsCles. No state is kept between calls outside the record.
 */
#include "dictionaries/personal/ChampsMotDicoUsager.h"

#include <cstring>
#include <string_view>

#include "base/text/TamponMemoire.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/MotDicoUsager.h"
#include "dictionaries/personal/LigneDicoPerso.h"
#include "engine/lexicon/LigneExportMot.h"

namespace champsmotdicousager {

namespace {

// Pieces after the sixth are dropped without refusing the line. Analysis keywords and empty pieces
// count towards the six, since they are sorted out after the split.
constexpr std::size_t kMotsClesMax = 6;
constexpr char kNePasUtiliser[] = "NePasUtiliserPourAnalyse";
// Read as a synonym of the keyword above: both set the same flag, and export writes only the other
// one.
constexpr char kPourAnalyseSeulement[] = "PourAnalyseSeulement";

// Proper nouns.
constexpr std::uint16_t kNpRegion = 0x0001;
constexpr std::uint16_t kNpIle = 0x0002;
constexpr std::uint16_t kNpMarque = 0x0004;
constexpr std::uint16_t kNpCompagnie = 0x0008;
constexpr std::uint16_t kNpHabitant = 0x0010;
constexpr std::uint16_t kNpLieu = 0x0020;
constexpr std::uint16_t kNpPrenom = 0x0040;
constexpr std::uint16_t kNpVoie = 0x0800;
constexpr std::uint16_t kNpAutreSens = 0x1000;
constexpr std::uint16_t kNpFamille = 0x2000;
constexpr std::uint16_t kNpLangue = 0x4000;
constexpr std::uint16_t kNpVille = 0x8000;

struct MotCle {
    const char* nom;
    std::uint16_t bit;
};

// The keywords a kind reads one by one, in the order the export writes
// them; a keyword that only refines another (`apres`) is written after it
// and only with it.
struct MotCleAttribut {
    const char* nom;
    std::uint16_t bit;
    // Reading does not enforce this link: LisChacun sets the bit of Fonction even without
    // Personne, and EcrisChacun then leaves it out.
    std::uint16_t apres;  // 0: written on its own
};
constexpr MotCleAttribut kAdjectif[] = {{"Habitant", 0x20, 0}, {"Langue", 0x40, 0x20}};
constexpr MotCleAttribut kAdverbe[] = {{"Maniere", 0x10, 0}, {"Temps", 0x40, 0}, {"Lieu", 0x20, 0}};
constexpr MotCleAttribut kNom[] = {
    {"Animal", 0x20, 0}, {"Personne", 0x40, 0}, {"Fonction", 0x08, 0x40}, {"Chose", 0x04, 0}, {"Entite", 0x10, 0x04}};
constexpr MotCle kInterjection[] = {{"Sensation", 0x10}, {"Bruit", 0x40}, {"Message", 0x20}};
constexpr MotCle kDetailsLieu[] = {
    {"Ville", kNpVille}, {"Ile", kNpIle}, {"VoieDeCirculation", kNpVoie}, {"Region", kNpRegion}};

// Cuts a longer text to kTailleForme - 1 bytes to leave room for the NUL, so the destination must
// hold kTailleForme bytes.
void CopieChamp(char* destination, const std::string& champ)
{
    const std::size_t n = std::min(champ.size(), MotDicoUsager::kTailleForme - 1);
    std::memcpy(destination, champ.data(), n);
    destination[n] = '\0';
}

// The search starts at 1, so row 0 is not looked up. The match is exact, case included; -1 means
// no kind was found.
int SorteDeNom(const std::string& nom)
{
    for (int s = 1; s < kNbSortesMotUsager; ++s)
        if (nom == TableSortes[s].nom) return s;
    return -1;
}

std::vector<std::string> DecoupeMotsCles(const std::string& champ)
{
    std::vector<std::string> mots;
    std::size_t debut = 0;
    while (mots.size() < kMotsClesMax) {
        const std::size_t plus = champ.find('+', debut);
        // When no "+" is left, npos also serves as the length and the last piece runs to the end.
        // In "Chose+Entite" `plus` is 5: the first piece takes 5 bytes from 0, the second starts
        // at 6.
        mots.push_back(lignedicoperso::RogneBlancs(
            std::string_view(champ).substr(debut, plus == std::string::npos ? plus : plus - debut)));
        if (plus == std::string::npos) break;
        debut = plus + 1;
    }
    return mots;
}

// Keywords may come in any order or repeat, since their bits are only or-ed: "Fonction+Personne"
// gives 0x08 | 0x40 = 0x48. One unknown word refuses the whole list but leaves the earlier bits in
// `bits`, which must not be used after false. An empty list is accepted and changes nothing.
template <std::size_t N>
bool LisChacun(const std::vector<std::string>& mots, const MotCleAttribut (&table)[N], std::uint16_t& bits)
{
    for (const std::string& m : mots) {
        bool connu = false;
        for (const MotCleAttribut& c : table)
            if (m == c.nom) {
                bits |= c.bit;
                connu = true;
            }
        if (!connu) return false;
    }
    return true;
}

template <std::size_t N>
int Cherche(const std::string& mot, const MotCle (&table)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (mot == table[i].nom) return static_cast<int>(i);
    return -1;
}

// The first keyword alone chooses the meaning or refuses the list; later ones can only add bits
// and are ignored when unknown. "Lieu+Ville" gives 0x0020 | 0x8000 = 0x8020.
bool LisNomPropre(const std::vector<std::string>& mots, std::uint16_t& bits)
{
    if (mots.empty()) {
        bits = kNpAutreSens;
        return true;
    }
    const std::string& premier = mots[0];
    if (premier == "Famille")
        bits = kNpFamille;
    else if (premier == "Prenom")
        bits = kNpPrenom;
    else if (premier == "Compagnie")
        bits = kNpCompagnie;
    else if (premier == "Marque")
        bits = kNpMarque;
    else if (premier == "Lieu") {
        bits = kNpLieu;
        for (std::size_t i = 1; i < mots.size(); ++i) {
            const int d = Cherche(mots[i], kDetailsLieu);
            if (d >= 0) bits |= kDetailsLieu[d].bit;
        }
    } else if (premier == "Habitant") {
        bits = kNpHabitant;
        // Langue counts only as the second of exactly two keywords. An analysis keyword does not
        // upset the count, as ImporteMotsCles has already taken it out.
        if (mots.size() == 2 && mots[1] == "Langue") bits |= kNpLangue;
    } else {
        return false;
    }
    return true;
}

// Bit 0x08 has two readings, told apart by 0x40: "Personne+FonctionSociale" gives 0x48,
// "Compagnie" gives 0x08 alone. An empty list is accepted and leaves `bits` as it came.
bool LisAcronyme(const std::vector<std::string>& mots, std::uint16_t& bits)
{
    if (mots.empty()) return true;
    const auto plus = [&mots](const char* nom) {
        for (std::size_t i = 1; i < mots.size(); ++i)
            if (mots[i] == nom) return true;
        return false;
    };
    if (mots[0] == "Personne")
        bits = static_cast<std::uint16_t>(0x40 | (plus("FonctionSociale") ? 0x08 : 0));
    else if (mots[0] == "Chose")
        bits = static_cast<std::uint16_t>(0x04 | (plus("NonComptable") ? 0x10 : 0));
    else if (mots[0] == "Compagnie")
        bits = 0x08;
    else
        return false;
    return true;
}

// The maCategorie of a Latin phrase leads to its row (see DonneMotsCles), so its attributes are
// filtered as an adverb's. The other kinds index TableSortes, which needs maSorte below
// kNbSortesMotUsager.
std::uint16_t CategorieDuFiltre(const MotDicoUsager& mot)
{
    return mot.maSorte == MotDicoUsager::kLocutionLatine ? MotDicoUsager::kCategorieAdverbe
                                                         : TableSortes[mot.maSorte].categorie;
}

void Ajoute(std::string& liste, const char* mot)
{
    if (!liste.empty()) liste += '+';
    liste += mot;
}

// The output follows the table, whatever the order in the imported file: 0x48 with kNom gives
// "Personne+Fonction". A refining bit without its base is skipped, so 0x08 alone writes nothing.
template <std::size_t N>
void EcrisChacun(std::string& liste, std::uint16_t bits, const MotCleAttribut (&table)[N])
{
    for (const MotCleAttribut& c : table)
        if ((bits & c.bit) != 0 && (c.apres == 0 || (bits & c.apres) != 0)) Ajoute(liste, c.nom);
}

// Writes a single meaning: the first test that holds hides the later ones, so a record with both
// the Famille and Lieu bits comes out as "Famille". 0x8020 gives "Lieu+Ville".
void EcrisNomPropre(std::string& liste, std::uint16_t bits)
{
    if ((bits & kNpFamille) != 0)
        Ajoute(liste, "Famille");
    else if ((bits & kNpPrenom) != 0)
        Ajoute(liste, "Prenom");
    else if ((bits & kNpLieu) != 0) {
        Ajoute(liste, "Lieu");
        for (const MotCle& d : kDetailsLieu)
            if ((bits & d.bit) != 0) Ajoute(liste, d.nom);
    } else if ((bits & kNpCompagnie) != 0)
        Ajoute(liste, "Compagnie");
    else if ((bits & kNpMarque) != 0)
        Ajoute(liste, "Marque");
    else if ((bits & kNpAutreSens) != 0) {
        // The other meaning is the proper noun of a line without keyword.
    } else if ((bits & kNpHabitant) != 0) {
        Ajoute(liste, "Habitant");
        if ((bits & kNpLangue) != 0) Ajoute(liste, "Langue");
    }
}

// 0x40 has to be tested before 0x08, or a Personne with FonctionSociale (0x48) would be written as
// "Compagnie".
void EcrisAcronyme(std::string& liste, std::uint16_t bits)
{
    if ((bits & 0x40) != 0) {
        Ajoute(liste, "Personne");
        if ((bits & 0x08) != 0) Ajoute(liste, "FonctionSociale");
    } else if ((bits & 0x04) != 0) {
        Ajoute(liste, "Chose");
        if ((bits & 0x10) != 0) Ajoute(liste, "NonComptable");
    } else if ((bits & 0x08) != 0) {
        Ajoute(liste, "Compagnie");
    }
}

bool EstFlechie(std::uint16_t categorie)
{
    return categorie >= MotDicoUsager::kCategorieFlechieMin && categorie <= MotDicoUsager::kCategorieFlechieMax;
}

}  // namespace

std::size_t DonneCoupeModele(std::uint8_t modele)
{
    const std::int16_t regle = DonneNoRegleModele(modele);
    // The rule number may be negative or past the table, so it is checked before it serves as an
    // index.
    if (regle < 0 || regle >= kNbRadicauxVerbes) return 0;
    return TableRadicauxVerbes[regle].coupe;
}

std::string TermineCommeModele(const std::string& graphie, std::size_t coupeAncienne, std::uint8_t modele)
{
    const std::int16_t regle = DonneNoRegleModele(modele);
    // The size test also keeps the unsigned subtraction `graphie.size() - coupeAncienne` below
    // from wrapping round.
    if (regle < 0 || regle >= kNbRadicauxVerbes || graphie.size() < coupeAncienne) return graphie;
    std::string_view nom = DonneNomModele(modele);
    nom = nom.substr(0, nom.find(' '));
    // Limiting the cut to the name's length keeps `nom.size() - coupe` from wrapping. If both cuts
    // are 2, "finer" on "finir" keeps "fin" and takes "ir".
    const std::size_t coupe = std::min<std::size_t>(TableRadicauxVerbes[regle].coupe, nom.size());
    return graphie.substr(0, graphie.size() - coupeAncienne) + std::string(nom.substr(nom.size() - coupe));
}

// maGraphie and monModeleVerbe must be set before the call.
void NormaliseInfinitif(MotDicoUsager& mot)
{
    std::strcpy(mot.maGraphieNormalisee, mot.maGraphie);
    char proposition[MotDicoUsager::kTailleForme] = {};
    const std::uint8_t deduit =
        DeduisModeleVerbe(mot.maGraphie, proposition, sizeof proposition, nullptr, false, false);
    // The proposal belongs to the deduced model, so it is used only when that is the record's own
    // model.
    if (deduit == mot.monModeleVerbe && proposition[0] != '\0') {
        std::strcpy(mot.maGraphieNormalisee, proposition);
        return;
    }
    // The same cut is removed and added, so the form keeps its length unless the model's name is
    // shorter than the cut.
    const std::size_t coupe = DonneCoupeModele(mot.monModeleVerbe);
    CopieChamp(mot.maGraphieNormalisee, TermineCommeModele(mot.maGraphie, coupe, mot.monModeleVerbe));
}

// The kind must be set first, since it decides how the keywords are read. On false the analysis
// flag may already be set, while the attribute bits have not been stored.
bool ImporteMotsCles(const std::string& champ, MotDicoUsager& mot)
{
    std::vector<std::string> mots;
    for (std::string& m : DecoupeMotsCles(champ)) {
        if (m == kNePasUtiliser || m == kPourAnalyseSeulement)
            mot.monNePasUtiliserPourAnalyse = true;
        else if (!m.empty())
            mots.push_back(std::move(m));
    }
    std::uint16_t bits = 0;
    bool lu = true;
    switch (mot.maSorte) {
        case MotDicoUsager::kAdjectif: lu = LisChacun(mots, kAdjectif, bits); break;
        case MotDicoUsager::kAdverbe:
            // 0x8F is "è" in Mac Roman, so the accented spelling is accepted too; export writes
            // the plain one.
            for (std::string& m : mots)
                if (m == "Mani\x8Fre") m = "Maniere";
            lu = LisChacun(mots, kAdverbe, bits);
            break;
        case MotDicoUsager::kInterjection:
            if (!mots.empty()) {
                const int i = Cherche(mots[0], kInterjection);
                lu = i >= 0;
                if (lu) bits = kInterjection[i].bit;
            }
            break;
        case MotDicoUsager::kNom: lu = LisChacun(mots, kNom, bits); break;
        case MotDicoUsager::kNomPropre: lu = LisNomPropre(mots, bits); break;
        case MotDicoUsager::kAcronyme: lu = LisAcronyme(mots, bits); break;
        case MotDicoUsager::kLocutionLatine:
            if (!mots.empty()) {
                const int rangee = ChercheLocutionLatine(mots[0].c_str());
                lu = rangee >= 0;
                // The row is passed along with the kind, so that export can find the phrase again
                // through maCategorie.
                if (lu) mot.MetsSorte(MotDicoUsager::kLocutionLatine, rangee);
            }
            break;
        // The kinds not listed, verbs among them, accept whatever keywords they are given and get
        // no bits from them.
        default: break;
    }
    if (!lu) return false;
    mot.MetsBitsAttributs(FiltreAttributsSelonCategorie(CategorieDuFiltre(mot), bits));
    return true;
}

// A refusal can leave the record partly filled: with result 6 the forms and the definition are
// already in it. The caller must check the result before keeping the record.
int ImporteChampsMotDicoUsager(const std::vector<std::string>& champs, MotDicoUsager& mot)
{
    if (champs.empty()) return 2;
    CopieChamp(mot.maGraphie, lignedicoperso::ReduisBlancs(champs[0]));
    std::strcpy(mot.maGraphieNormalisee, mot.maGraphie);
    if (champs.size() == 1) {
        mot.DetermineSorte(0, MotDicoUsager::kModeleACalculer, nullptr);
        mot.MetsAttributsParDefaut();
        mot.CalculeFormesFlechies(3, 3, 3, 3);
        return kLigneAcceptee;
    }
    const int sorte = SorteDeNom(champs[1]);
    if (sorte < 0) return 4;
    mot.MetsSorte(static_cast<std::uint16_t>(sorte));
    // Any count from two to kNbChampsMax - 1 takes this path, and fields after the second are not
    // read.
    if (champs.size() < lignedicoperso::kNbChampsMax) {
        if (sorte == MotDicoUsager::kVerbe) {
            char infinitif[MotDicoUsager::kTailleForme] = {};
            mot.MetsModeleVerbe(MotDicoUsager::kModeleACalculer, infinitif, sizeof infinitif);
            if (infinitif[0] != '\0') std::strcpy(mot.maGraphieNormalisee, infinitif);
        }
        mot.MetsAttributsParDefaut();
        mot.CalculeFormesFlechies(3, 3, 3, 3);
        return kLigneAcceptee;
    }
    if (sorte == MotDicoUsager::kVerbe) {
        const std::uint8_t modele = DonneNoModeleDeNom(champs[2].c_str());
        if (modele == kAucunModeleVerbe) return 5;
        mot.monModeleVerbe = modele;
        NormaliseInfinitif(mot);
    } else {
        CopieChamp(mot.maFormeMS, champs[2]);
    }
    CopieChamp(mot.maFormeMP, champs[3]);
    CopieChamp(mot.maFormeFS, champs[4]);
    CopieChamp(mot.maFormeFP, champs[5]);
    if (!champs[7].empty()) {
        std::string definition = lignedicoperso::DesechappeDefinition(champs[7]);
        // The limit applies to the unescaped text. A Mac Roman character is one byte, so the cut
        // cannot split one.
        if (definition.size() > lignedicoperso::kTailleDefinitionMax)
            definition.resize(lignedicoperso::kTailleDefinitionMax);
        mot.MetsDefinition(definition.data(), static_cast<std::uint32_t>(definition.size()));
    }
    if (!ImporteMotsCles(champs[6], mot)) return 6;
    return kLigneAcceptee;
}

std::string DonneMotsCles(const MotDicoUsager& mot)
{
    std::string liste;
    // The analysis keyword may stand first even for kinds read by their first keyword, since
    // import removes it before reading the others.
    if (mot.monNePasUtiliserPourAnalyse) Ajoute(liste, kNePasUtiliser);
    const std::uint16_t bits = mot.DonneBitsAttributs();
    switch (mot.maSorte) {
        case MotDicoUsager::kAdjectif: EcrisChacun(liste, bits, kAdjectif); break;
        case MotDicoUsager::kAdverbe: EcrisChacun(liste, bits, kAdverbe); break;
        case MotDicoUsager::kInterjection:
            for (const MotCle& c : kInterjection)
                if ((bits & c.bit) != 0) Ajoute(liste, c.nom);
            break;
        case MotDicoUsager::kNom: EcrisChacun(liste, bits, kNom); break;
        case MotDicoUsager::kNomPropre: EcrisNomPropre(liste, bits); break;
        case MotDicoUsager::kAcronyme: EcrisAcronyme(liste, bits); break;
        case MotDicoUsager::kLocutionLatine:
            Ajoute(liste, TableLocutionsLatines[DonneIndexLocutionLatine(mot.maCategorie)].nom);
            break;
        default: break;
    }
    return liste;
}

std::string DonneLigneExport(const MotDicoUsager& mot, const std::string& definition)
{
    const auto texte = [](const char* champ) {
        // strnlen stops at the array's size, so a form that fills it without a NUL is not read
        // past its end.
        return std::string_view(champ, strnlen(champ, MotDicoUsager::kTailleForme));
    };
    const auto ecris = [](bdx::FluxSortie& flux, std::string_view champ) {
        flux.Mets('\t');
        flux.Mets(reinterpret_cast<const unsigned char*>(champ.data()), champ.size());
    };
    const int sorte = mot.maSorte < kNbSortesMotUsager ? mot.maSorte : 0;
    bdx::TamponMemoire tampon(256);
    EcrisLigneExportMot(
        tampon, texte(mot.maGraphie), TableSortes[sorte].nom,
        [&](bdx::FluxSortie& flux) {
            if (EstFlechie(mot.maCategorie)) {
                for (const char* forme : {mot.maFormeMS, mot.maFormeMP, mot.maFormeFS, mot.maFormeFP})
                    ecris(flux, texte(forme));
                return;
            }
            ecris(flux, mot.maSorte == MotDicoUsager::kVerbe ? DonneNomModele(mot.monModeleVerbe) : "");
            // With the model's name these make four fields, as for an inflected word, so the
            // keywords stay in field 7, where import reads them.
            for (int i = 0; i < 3; ++i) ecris(flux, "");
        },
        [&](bdx::FluxSortie& flux) {
            const std::string motsCles = DonneMotsCles(mot);
            flux.Mets(reinterpret_cast<const unsigned char*>(motsCles.data()), motsCles.size());
        },
        definition);
    return std::string(reinterpret_cast<const char*>(tampon.DonneDonnees()),
                       static_cast<std::size_t>(tampon.DonnePosition()));
}

}  // namespace champsmotdicousager
