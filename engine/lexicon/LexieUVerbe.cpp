/*
 * Gives a verb of the personal dictionary its forms, traits and cooccurrences by borrowing them
 * from a model verb of the lexicon. The model number reaches that verb in two ways: through a
 * lexeme number that the personal dictionary supplies, for traits and cooccurrences, or through
 * the infinitive held in the model's table name, for conjugated forms. The borrowed verb is built
 * in a short-lived pool, so its results are taken out before the pool's block ends. Conjugation
 * tries the personal dictionary first, then analogy with the model, then a plain stem and ending.
 */
#include "engine/lexicon/LexieUVerbe.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "base/text/FluxSortie.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/IDicoUsager.h"
#include "engine/lexicon/NiveauDeTRIE.h"
#include "engine/lexicon/TablesParadigmes.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "engine/lexicon/Terminaisons.h"

// The row index is the model number kept in monModele, so moving a row changes the conjugation of
// existing verbs: model 3 is "aimer", conjugation 28. The wording matters too, since
// InfinitifModele extracts the model's infinitive from it and the text export writes it as is.
const ModeleVerbeUsager TableModelesVerbesUsager[kNbModelesVerbesUsager] = {
    {"courir", 75},
    {"finir", 76},
    {"rendre", 77},
    {"aimer", 28},
    {"modeler", 29},
    {"chanceler", 30},
    {"acheter", 31},
    {"étiqueter"_mr, 32},
    {"-cer (glacer)", 33},
    {"-ecer (dépecer)"_mr, 34},
    {"-écher (lécher)"_mr, 35},
    {"-ger (manger)", 36},
    {"-équer (disséquer)"_mr, 37},
    {"-éguer (léguer)"_mr, 38},
    {"-oyer (déployer)"_mr, 39},
    {"-uyer (appuyer)", 40},
    {"-evrer (sevrer)", 41},
    {"-éber"_mr, 45},
    {"-écer (rapiécer)"_mr, 46},
    {"-éder (obséder)"_mr, 47},
    {"-éfer"_mr, 48},
    {"-éger (piéger)"_mr, 49},
    {"-éjer (galéjer)"_mr, 50},
    {"-éker"_mr, 51},
    {"-éler (révéler)"_mr, 52},
    {"-émer (écrémer)"_mr, 53},
    {"-éner (oxygéner)"_mr, 54},
    {"-éper (récéper)"_mr, 55},
    {"-éqer"_mr, 56},
    {"-érer (aérer)"_mr, 57},
    {"-éser (angléser)"_mr, 58},
    {"-éter (refléter)"_mr, 59},
    {"-éver (desséver)"_mr, 60},
    {"-éxer"_mr, 61},
    {"-ézer (alézer)"_mr, 62},
    {"appeler", 42},
    {"jeter", 44},
    {"-eber", 63},
    {"-eder", 64},
    {"-ejer", 65},
    {"-eker", 66},
    {"-emer", 67},
    {"-ener", 68},
    {"-eper", 69},
    {"-eqer", 70},
    {"-erer", 71},
    {"-eser", 72},
    {"-ever", 73},
    {"-ezer", 74},
};

int DonneNoConjugaisonModeleUsager(int modele)
{
    // A number outside the table gives -1, which DonneFormeConjuguee tests before it uses a stem.
    return modele >= 0 && modele < kNbModelesVerbesUsager ? TableModelesVerbesUsager[modele].conjugaison : -1;
}

const char* DonneNomModeleUsager(int modele)
{
    // The empty name for an unknown model makes InfinitifModele return an empty string, and so
    // stops the search by name.
    return modele >= 0 && modele < kNbModelesVerbesUsager ? TableModelesVerbesUsager[modele].nom : "";
}

namespace {

// The temporary pool of a model verb's record.
constexpr uint64_t kTailleTasModele = 512;

// Finds the data position of a verb's own entry.
class EntreeVerbe : public RecepteurEntrees {
public:
    EntreeVerbe(int32_t position, const char* fin) : maPosition(position), maFin(fin) {}
    void Recoit(const EntreeTrouvee& e) override
    {
        // The spelling alone can't single out the verb, as homographs share it. The position must
        // match too, and the match must end exactly at the end of the key, which rules out entries
        // found on a shorter prefix.
        if (e.sorte == 0 && e.position == maPosition && e.categorie == 151 && e.finCorrespondance == maFin)
            suite = e.positionSuite;
    }
    // Stays at -1 until the entry is found; DonneLexieModele takes a negative value as not found.
    int32_t suite = -1;

private:
    int32_t maPosition;
    const char* maFin;
};

// The infinitive of a model's verb as its name gives it: the name itself
// («aimer»), or the verb in parentheses («-ger (manger)»); empty for a name
// of an ending alone («-éber»).
std::string InfinitifModele(int modele)
{
    const std::string nom = DonneNomModeleUsager(modele);
    const std::size_t ouvre = nom.find('(');
    if (ouvre != std::string::npos) {
        const std::size_t ferme = nom.find(')', ouvre);
        // For "-ger (manger)" the parentheses are at 5 and 12, so the 6 bytes from 6 give
        // "manger". An unclosed parenthesis gives an empty string.
        return ferme == std::string::npos ? std::string() : nom.substr(ouvre + 1, ferme - ouvre - 1);
    }
    return nom.empty() || nom[0] == '-' ? std::string() : nom;
}

// Each form of `formeModele` (alternatives separated by '/') written for
// `infinitif` as it is for the model's infinitive: the longest prefix the
// form shares with the model's infinitive stands for the same prefix of the
// verb's (the verb's infinitive less as many final letters as the model's
// loses), and the rest of the form follows. False when the verb's
// infinitive is shorter than what it would lose, or the result does not
// fit `capacite` with its NUL.
bool ConjugueParAnalogie(const std::string& formeModele, const std::string& infinitifModele,
                         const std::string& infinitif, char* dest, int capacite, int& longueur)
{
    std::string sortie;
    std::size_t debut = 0;
    // An end position equal to the size still runs one pass, so an empty form, or one after a
    // trailing '/', is met and makes the whole call fail.
    while (debut <= formeModele.size()) {
        std::size_t fin = formeModele.find('/', debut);
        if (fin == std::string::npos) fin = formeModele.size();
        const std::string forme = formeModele.substr(debut, fin - debut);
        std::size_t commun = 0;
        while (commun < forme.size() && commun < infinitifModele.size() && forme[commun] == infinitifModele[commun])
            ++commun;
        // Model "jeter", form "jette": the shared prefix "jet" has 3 bytes, so 2 are lost. For
        // "projeter" this keeps "projet" and adds "te", giving "projette".
        const std::size_t perdu = infinitifModele.size() - commun;
        // Equality is refused as well, so at least one byte of the verb's own infinitive remains
        // in each form.
        if (forme.empty() || perdu >= infinitif.size()) return false;
        if (!sortie.empty()) sortie += '/';
        sortie += infinitif.substr(0, infinitif.size() - perdu) + forme.substr(commun);
        debut = fin + 1;
    }
    // dest is written only after all the alternatives have succeeded, so a failure leaves it
    // untouched.
    if (sortie.empty() || sortie.size() >= static_cast<std::size_t>(capacite)) return false;
    std::memcpy(dest, sortie.data(), sortie.size());
    dest[sortie.size()] = 0;
    longueur = static_cast<int>(sortie.size());
    return true;
}

// The verbs' own entries found for a key.
class EntreeInfinitif : public RecepteurEntrees {
public:
    explicit EntreeInfinitif(const char* fin) : maFin(fin) {}
    void Recoit(const EntreeTrouvee& e) override
    {
        // Keeps at most 8 verbs for one key; later ones are dropped. Each pair holds the position
        // and the data position that InitialiseVerbe needs.
        if (e.sorte == 0 && e.categorie == 151 && e.finCorrespondance == maFin && trouvees.size() < 8)
            trouvees.emplace_back(e.position, e.positionSuite);
    }
    std::vector<std::pair<int32_t, int32_t>> trouvees;

private:
    const char* maFin;
};

}  // namespace

LexieUVerbe::LexieUVerbe(uint8_t modele, IDicoUsager* dicoUsager) : LexieU(dicoUsager), monModele(modele) {}

// The verb returned is allocated in tas, so it must not be used after that pool is gone. Null
// means that the lexicon is not available, the model's name has no infinitive, or no entry
// conjugates to it.
LexieVerbe* LexieUVerbe::DonneVerbeDuNomModele(Tas* tas)
{
    Dico* dico = DonneDico();
    if (dico == nullptr || !dico->EstOuvert() || monAnalex == nullptr || dico->DonneDonnees() == nullptr)
        return nullptr;
    const std::string infinitif = InfinitifModele(monModele);

    if (infinitif.empty()) return nullptr;
    // A verb's own entry is keyed by a stem of its infinitive: the entries
    // of each prefix, longest first, and the first verb whose infinitive is
    // the model's.
    const uint16_t lettre = dico->DonneDonnees()->DonneTables().DonneCodeLettre(151);
    // For "aimer" the keys tried are "aimer", "aime", "aim" and so on down to "a".
    for (std::size_t n = infinitif.size(); n > 0; --n) {
        EntreeInfinitif entrees(infinitif.data() + n);
        dico->ChercheExacte(infinitif.data(), infinitif.data() + n, entrees);
        for (const auto& [position, suite] : entrees.trouvees) {
            auto* modele = new (tas) LexieVerbe();
            if (!modele->InitialiseVerbe(monAnalex, position, suite, 0, nullptr, 0, 0, lettre)) continue;
            char forme[NiveauDeTRIE::kMaxChaine];
            int lf = 0;
            modele->DonneFormeConjuguee(forme, sizeof forme, lf, kCodeInfinitif, 0);
            // A short stem can belong to several verbs, so a candidate counts only if its own
            // infinitive equals the model's byte for byte.
            if (static_cast<std::size_t>(lf) == infinitif.size() &&
                std::memcmp(forme, infinitif.data(), infinitif.size()) == 0)
                return modele;
        }
    }
    return nullptr;
}

// Goes from the lexeme number to a position, rebuilds the spelling there, then looks that spelling
// up again, because only the search yields the data position that InitialiseVerbe requires. The
// result lives in tas, and any step that fails gives null.
LexieVerbe* LexieUVerbe::DonneLexieModele(Tas* tas)
{
    Dico* dico = DonneDico();
    if (dico == nullptr || !dico->EstOuvert() || monDicoUsager == nullptr || monAnalex == nullptr) return nullptr;
    const DonneesZaduzodu* donnees = dico->DonneDonnees();
    if (donnees == nullptr) return nullptr;
    const int32_t no = monDicoUsager->DonneLexieModele(monModele);
    const uint32_t position = donnees->DonneTables().DonnePositionLexie(no);
    // Zero means no position, and a value above 0x7FFFFFFF would turn negative in the int32_t
    // casts below.
    if (position == 0 || position > 0x7FFFFFFF) return nullptr;
    char graphie[NiveauDeTRIE::kMaxChaine];
    const int n = dico->DonneNiveau1().RebatisGraphie(static_cast<int>(position), graphie, sizeof graphie);
    if (n <= 0) return nullptr;
    EntreeVerbe entree(static_cast<int32_t>(position), graphie + n);
    dico->ChercheExacte(graphie, graphie + n, entree);
    if (entree.suite < 0) return nullptr;
    auto* modele = new (tas) LexieVerbe();
    if (!modele->InitialiseVerbe(monAnalex, static_cast<int32_t>(position), entree.suite, 0, nullptr, 0, 0,
                                 donnees->DonneTables().DonneCodeLettre(151))) {
        return nullptr;
    }
    return modele;
}

void LexieUVerbe::LisTraitsVerbe(RecueilTraits& recueil)
{
    // Forgets the cooccurrence state, so that the next PrepareCooccurrences works it out again
    // from the model.
    estPrepare = 0;
    monCoocDico = nullptr;
    {
        Tas tas(kTailleTasModele, kTailleTasModele);
        if (const LexieVerbe* modele = DonneLexieModele(&tas)) {
            const TraitLexie* traits = modele->DonneTraits();
            for (const TraitLexie* t = traits; t != nullptr && t->monCode != 0; ++t) {
                // Only these two traits are inherited from the model; the others come from the
                // word's own record below. Without a model verb, the record's traits are still
                // read.
                if (t->monCode == 1273 || t->monCode == 2678) recueil.AjouteTrait(t->monCode, t->maValeur);
            }
        }
    }
    LisTraitsUsager(recueil);
}

void LexieUVerbe::PrepareCooccurrences()
{
    if (estPrepare) return;
    CoocDico* dico = nullptr;
    {
        Tas tas(kTailleTasModele, kTailleTasModele);
        if (LexieVerbe* modele = DonneLexieModele(&tas)) {
            // The model must prepare its own cooccurrences before its dictionary pointer is read,
            // and the pointer is copied out because the model does not outlive this block.
            modele->PrepareCooccurrences();
            dico = modele->DonneCoocDico();
        }
    }
    if (dico == nullptr) {
        // No model verb: the verb has no cooccurrences.
        LexieVerbe::PrepareCooccurrences();
        return;
    }
    monCoocDico = dico;
    estPrepare = 1;
}

// The return value is 1 on every path, so callers must look at longueur: 0 means no form. In the
// steps below a negative n means that no form has been found yet, while an n of 0 or more from the
// personal dictionary is final.
int LexieUVerbe::DonneFormeConjuguee(char* dest, int capacite, int& longueur, int code, int options)
{
    longueur = 0;
    if (dest == nullptr || capacite <= 0) return 1;
    dest[0] = 0;
    options = OptionsConjugaison(options);
    int n =
        monDicoUsager != nullptr ? monDicoUsager->ConjugueSelonModele(monAdresse, code, options, dest, capacite) : -1;
    if (n < 0) {
        // The model's verb in the lexicon conjugated, its form written for
        // this verb's infinitive by analogy.
        char texte[NiveauDeTRIE::kMaxChaine];
        const int lt = DonneTexteTraitUsager(2927, 0, texte, sizeof texte, nullptr);
        Tas tas(kTailleTasModele, kTailleTasModele);
        if (LexieVerbe* modele = lt > 0 ? DonneVerbeDuNomModele(&tas) : nullptr) {
            char forme[NiveauDeTRIE::kMaxChaine];
            int lf = 0;
            modele->DonneFormeConjuguee(forme, sizeof forme, lf, code, options);
            int lu = 0;
            if (lf > 0 &&
                ConjugueParAnalogie(std::string(forme, static_cast<std::size_t>(lf)), InfinitifModele(monModele),
                                    std::string(texte, static_cast<std::size_t>(lt)), dest, capacite, lu))
                n = lu;
        }
    }
    if (n < 0) {
        // The main stem: the word's text without its infinitive ending.
        n = 0;
        dest[0] = 0;
        int16_t classe = 0;
        const int conjugaison = DonneNoConjugaisonModeleUsager(monModele);
        const int indexNom =
            TrouveClasseForme(nullptr, code, conjugaison, classe) ? classe - kPremiereClasseTerminaison : -1;
        char texte[NiveauDeTRIE::kMaxChaine];
        const int lt = DonneTexteTraitUsager(2927, 0, texte, sizeof texte, nullptr);
        // Needs more than 2 bytes of text so that a stem remains once the last 2 are removed, and
        // an ending index inside the table.
        if (conjugaison >= 0 && lt > 2 && indexNom >= 0 && indexNom < kNbTerminaisonsVerbales &&
            gTerminaisonsVerbales != nullptr) {
            const char* nom = gTerminaisonsVerbales[indexNom];
            // The length is bounded by the width of a table entry, so an ending that fills its
            // entry needs no NUL.
            const int ln = static_cast<int>(strnlen(nom, kTailleTerminaisonVerbale));
            // With "aimer" and an ending "ons", 5 - 2 + 3 gives 6 bytes, which needs a capacity of
            // at least 7 for the NUL. A form that does not fit is given up whole, not cut.
            if (lt - 2 + ln < capacite) {
                std::memcpy(dest, texte, static_cast<std::size_t>(lt - 2));
                std::memcpy(dest + lt - 2, nom, static_cast<std::size_t>(ln));
                n = lt - 2 + ln;
            }
        }
    }
    // Keeps the final NUL inside dest whatever length the personal dictionary reported; capacite
    // is known to be positive here.
    n = std::clamp(n, 0, capacite - 1);
    dest[n] = 0;
    longueur = n;
    return 1;
}

void LexieUVerbe::EcrisFormesExportVerbe(bdx::FluxSortie& flux)
{
    flux.Mets('\t');
    const char* nom = DonneNomModeleUsager(monModele);
    flux.Mets(reinterpret_cast<const unsigned char*>(nom), std::strlen(nom));
    // With the tab before the name this makes four, the same number as EcrisFormesExport writes
    // for its four forms, so the attribute and definition columns stay aligned for verbs.
    for (int i = 0; i < 3; ++i) flux.Mets('\t');
}

Lexie* LexieUVerbe::Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const
{
    Tas* cible = TasDeClone(tas);
    if (cible == nullptr) return nullptr;
    // The constructor receives only the model and the personal dictionary; the remaining state
    // comes from the three copies below, so a field added to this class must also be copied here.
    auto* copie = new (cible) LexieUVerbe(monModele, monDicoUsager);
    copie->CopieChampsLexie(*this, cible, analex, profond);
    copie->CopieChampsVerbe(*this);
    copie->CopieChampsU(*this);
    return copie;
}
