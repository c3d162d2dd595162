/*
 * Answers the lexicon's questions about a parse tree from plain records: the services cast the
 * opaque pointers back to those records, then read a field, search the list of children or look in
 * a scripted map. What a test has not scripted falls back to a neutral answer, such as false, null
 * or zero. Calls that change something write to the records or append to lists that the test reads
 * afterwards. The fixture owns the nodes, words, cells and contexts it creates, and their
 * addresses hold until it is destroyed. Two fixtures must not overlap in time, as each one
 * installs and removes the services.
 */
#pragma once
// A scripted parse tree for the cooccurrence tests: nodes and words are
// plain records that a test fills, handed to the lexicon as the opaque
// SArbre and Mot through the four services, which it installs for its life.
// Diagnostics and remarks are recorded with their texts.

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/lexicon/ServicesArbre.h"

struct MotScripte {
    int32_t noLexie = 0;
    int categorie = 0;
    std::set<int> connues;  // known-lexeme codes that the word is
    std::set<int> traits;
    std::set<int> traitsSemantiques;
    bool valeurUnAQuatre = false;
    bool drapeau4 = false;
    bool verbeMarque = false;
    bool majuscule = false;
    bool pronomAccordable = false;
    int possesseurs = 0;  // persons and numbers of the possessors of a possessive
    std::string texte;
    // The readings are not owned; they are usually words made by the same fixture and must live as
    // long as this one.
    std::map<int, MotScripte*> autresLectures;          // category -> reading
    // Looked up on the first word of a question only, so a pair that is asked both ways has to be
    // entered on both words.
    std::set<std::pair<const MotScripte*, int>> coocs;  // (other word, type)
};

// Declared ahead because a child entry points to a node while a node holds a vector of child
// entries.
struct NoeudScripte;

// The link from a head to one child. The relation code, the side and the marks belong to the link
// and not to the child node.
struct FilsScripte {
    NoeudScripte* noeud;
    int fonction;
    bool droit;
    bool marque = false;
    // A skipped child is passed over by the searches by relation, by weight and by predicate. The
    // searches for a marked child and the descent to the first node still see it. Attache leaves
    // it false, so a test sets it on the entry itself.
    bool saute = false;
};

struct NoeudScripte {
    int categorie = 0;
    int categorieSecondaire = 0;
    int debut = 0;
    // Precede compares this with the start of the other node, and equality counts: a node ending
    // at 3 precedes one starting at 3.
    int fin = 0;
    uint64_t drapeaux = 0;
    uint8_t drapeauxOctet2 = 0;
    bool compose = false;
    uint8_t poids = 128;
    // Noeud fills this in for every node it makes. A node built by hand needs a word too before a
    // trait test or AjouteMot, which follow the pointer without a check.
    MotScripte* mot = nullptr;
    std::vector<FilsScripte> fils;
    int modes = 0;
    int nombre = 0;
    int personnes = 0;
    int genre = 0;
    int nombreLexical = 1;
    bool verbe = false;
    bool coordonnant = false;
    bool nombreVariable = false;
    bool position = false;
    bool positionAutre = false;
    std::set<int> tests93;
    // Agreement is written here and not in nombre or genre, so what DonneNombre and DonneGenre
    // answer stays as scripted.
    int nombreAccorde = 0;
    int genreAccorde = 0;
};

// S and N are inverse casts: a pointer given to N must have come from S, since nothing checks its
// real type. N also drops const, which lets const services hand back nodes that can be modified.
inline SArbre* S(NoeudScripte* n)
{
    return reinterpret_cast<SArbre*>(n);
}
inline NoeudScripte* N(const SArbre* n)
{
    return reinterpret_cast<NoeudScripte*>(const_cast<SArbre*>(n));
}
// The same pair of casts for words. A null pointer stays null in both directions, so the null
// tests of the word services keep their meaning.
inline Mot* M(MotScripte* m)
{
    return reinterpret_cast<Mot*>(m);
}
inline MotScripte* W(const Mot* m)
{
    return reinterpret_cast<MotScripte*>(const_cast<Mot*>(m));
}

struct Detection {
    const NoeudScripte* noeud;
    int type;
    int gravite;
    int numero;
    int categorie;
    int drapeaux;
    // Copied from the context when the detection is signalled, so what happens to the context
    // later doesn't change it.
    std::string texte;
};

struct Remarque {
    uint16_t numero;
    uint32_t texte;
    bool drapeau;
};

struct ContexteScripte {
    std::string texte;
};

class ArbreScripte : public ServicesArbre, public ServicesMots, public ServicesReglesArbre, public ServicesRemarques {
public:
    // From here on the lexicon's calls reach this object, so it must exist before the code under
    // test runs.
    ArbreScripte()
    {
        InstalleServicesArbre(this);
        InstalleServicesMots(this);
        InstalleServicesReglesArbre(this);
        InstalleServicesRemarques(this);
    }
    // Puts null in place of whatever is installed at that moment, even if it is another fixture.
    ~ArbreScripte() override
    {
        InstalleServicesArbre(nullptr);
        InstalleServicesMots(nullptr);
        InstalleServicesReglesArbre(nullptr);
        InstalleServicesRemarques(nullptr);
    }
    // A copy would hold pointers into the containers of the first object, and its destructor would
    // remove the services while the first is still in use.
    ArbreScripte(const ArbreScripte&) = delete;
    ArbreScripte& operator=(const ArbreScripte&) = delete;

    // A node without a given word gets a blank one, number 0 and category 0, so that its word is
    // not null. The pointer stays valid while more nodes are added.
    NoeudScripte* Noeud(int categorie, MotScripte* mot = nullptr)
    {
        mesNoeuds.push_back({});
        mesNoeuds.back().categorie = categorie;
        mesNoeuds.back().mot = mot != nullptr ? mot : Mot(0, 0);
        return &mesNoeuds.back();
    }
    // Inside the class this function hides the type of the same name, which is why the services
    // write ::Mot for the type.
    MotScripte* Mot(int32_t noLexie, int categorie)
    {
        mesMots.push_back({});
        mesMots.back().noLexie = noLexie;
        mesMots.back().categorie = categorie;
        return &mesMots.back();
    }
    // Children are searched in the order of attachment, so when two fit, the one attached first is
    // found. The child is not owned by its head.
    static void Attache(NoeudScripte* tete, NoeudScripte* fils, int fonction, bool droit, bool marque = false)
    {
        tete->fils.push_back({fils, fonction, droit, marque});
    }
    // The cell of the scripted analyser: it names its head node.
    typLien* Cellule(NoeudScripte* tete)
    {
        // The cell is the address of a stored pointer to the head, not the head itself;
        // DonneNoeudDeCellule undoes both levels.
        mesCellules.push_back(tete);
        return reinterpret_cast<typLien*>(&mesCellules.back());
    }

    // Scripted answers.
    std::map<TestArbre, std::set<const NoeudScripte*>> tests;  // nodes that pass
    std::set<TestArbre> refusesToujours;                       // tests that refuse every node (RefuseToujours)
    std::map<int, std::set<int>> classes;                      // class -> categories
    // The vector is in order of rank: a question for dependant number 1 gets element 0.
    std::map<std::pair<const NoeudScripte*, int>, std::vector<NoeudScripte*>> dependants;  // (head, relation)
    std::map<uint16_t, NoeudScripte*> noeudsDeCode;
    std::set<uint16_t> remarquesSignalees;  // remark codes the settings signal
    std::map<const NoeudScripte*, NoeudScripte*> complements;
    std::set<std::pair<int, uint16_t>> coocsNoeud;                               // (relation, code) of ACooccurrence
    std::set<std::pair<int, const NoeudScripte*>> refusRattachement;             // (relation, dependant) refused
    std::map<std::pair<int, int>, PredicatTableRattachement> tableRattachement;  // (category, choice)

    // Recorded effects.
    std::vector<Detection> detections;
    std::vector<Remarque> remarques;
    // Both kinds of weighting end up here: PondereCandidat adds the percentage as it is and
    // AppliquePourcentagePoidsDernierNoeud adds its negative, so a test can tell 50 from -50.
    std::vector<int> ponderations;
    uint8_t poidsCandidat = 128;
    int nbPredicatsRattachement = 0;  // calls of PredicatRattachement
    uint8_t octetCooc = 0;
    uint32_t drapeauxAnalyseur = 0;
    int categorieAnalyseur = 0;
    uint8_t octetAnalyseur = 0;

    // ServicesArbre
    int DonneCategorie(const SArbre* n) const override { return N(n)->categorie & 0x3FF; }
    int DonneCategorieSecondaire(const SArbre* n) const override { return N(n)->categorieSecondaire; }
    int DonneDebut(const SArbre* n) const override { return N(n)->debut; }
    int DonneFin(const SArbre* n) const override { return N(n)->fin; }
    // One common bit is enough: with a mask of several flags the answer is true as soon as one of
    // them is set.
    bool ADrapeau(const SArbre* n, uint64_t d) const override { return (N(n)->drapeaux & d) != 0; }
    void MetsDrapeau(SArbre* n, uint64_t d) override { N(n)->drapeaux |= d; }
    bool ADrapeauOctet2(const SArbre* n, uint8_t d) const override { return (N(n)->drapeauxOctet2 & d) != 0; }
    bool EstFormeComposee(const SArbre* n) const override { return N(n)->compose; }
    uint8_t DonnePoids(const SArbre* n) const override { return N(n)->poids; }
    ::Mot* DonneNoyau(const SArbre* n) const override { return M(N(n)->mot); }
    // The side is 1 for right, 0 for left and negative for either. The first child in order of
    // attachment that has the relation and is not skipped is returned, or null.
    SArbre* Fils(const SArbre* n, int fonction, int cote) const
    {
        for (const FilsScripte& f : N(n)->fils)
            if (!f.saute && f.fonction == fonction && (cote < 0 || f.droit == (cote == 1))) return S(f.noeud);
        return nullptr;
    }
    SArbre* DonneFilsDeFonction(const SArbre* n, int f) const override { return Fils(n, f, -1); }
    SArbre* DonneFilsDroitDeFonction(const SArbre* n, int f) const override { return Fils(n, f, 1); }
    SArbre* DonneFilsGaucheDeFonction(const SArbre* n, int f) const override { return Fils(n, f, 0); }
    // The first left child with one of the five relations wins by order of attachment, not by
    // order of the codes.
    SArbre* DonneIntroducteur(const SArbre* n) const override
    {
        for (const FilsScripte& f : N(n)->fils)
            if (!f.saute && !f.droit &&
                (f.fonction == 223 || f.fonction == 224 || f.fonction == 227 || f.fonction == 229 || f.fonction == 230))
                return S(f.noeud);
        return nullptr;
    }
    SArbre* DonneAuxiliaire(const SArbre* n) const override { return Fils(n, 47, 0); }
    bool FilsEstMarque(const SArbre* n, const SArbre* fils) const override
    {
        // The first link to this child decides, and a node that is not a child counts as unmarked.
        for (const FilsScripte& f : N(n)->fils)
            if (f.noeud == N(fils)) return f.marque;
        return false;
    }
    bool AUnFilsMarque(const SArbre* n) const override
    {
        for (const FilsScripte& f : N(n)->fils)
            if (f.marque) return true;
        return false;
    }
    bool UnFilsSatisfait(const SArbre* n, bool (*p)(const SArbre*)) const override
    {
        for (const FilsScripte& f : N(n)->fils)
            if (!f.saute && p(S(f.noeud))) return true;
        return false;
    }
    bool PremierNoeudSatisfait(const SArbre* n, bool (*p)(const SArbre*)) const override
    {
        const NoeudScripte* x = N(n);
        // Goes down to the leftmost node: at each level the left child with the smallest start is
        // taken, so of two starting at 4 and 2 the second is followed. Equal starts keep the one
        // attached first. The links must not form a cycle.
        for (;;) {
            const NoeudScripte* gauche = nullptr;
            for (const FilsScripte& f : x->fils)
                if (!f.droit && (gauche == nullptr || f.noeud->debut < gauche->debut)) gauche = f.noeud;
            if (gauche == nullptr) break;
            x = gauche;
        }
        // Without a left child the node itself is put to the predicate.
        return p(S(const_cast<NoeudScripte*>(x)));
    }
    // True when each child on the chosen side that is not skipped has a relation of the list, so
    // it is also true without children. The first child with the first relation of the list goes
    // to trouve. With the list {47, 52}, children 52 and 47 give true and the child 47. A further
    // child 66 gives false, yet trouve may already be set.
    bool Parmi(const SArbre* n, SArbre** trouve, int nb, const int* fonctions, int cote) const
    {
        *trouve = nullptr;
        for (const FilsScripte& f : N(n)->fils) {
            if (f.saute || (cote >= 0 && f.droit != (cote == 1))) continue;
            bool liste = false;
            for (int i = 0; i < nb; ++i) liste = liste || f.fonction == fonctions[i];
            if (!liste) return false;
            if (*trouve == nullptr && nb > 0 && f.fonction == fonctions[0]) *trouve = S(f.noeud);
        }
        return true;
    }
    bool FonctionsFilsParmi(const SArbre* n, SArbre** t, int nb, const int* f) const override
    {
        return Parmi(n, t, nb, f, -1);
    }
    bool FonctionsFilsDroitsParmi(const SArbre* n, SArbre** t, int nb, const int* f) const override
    {
        return Parmi(n, t, nb, f, 1);
    }
    bool FonctionsFilsGauchesParmi(const SArbre* n, SArbre** t, int nb, const int* f) const override
    {
        return Parmi(n, t, nb, f, 0);
    }
    bool UnFilsDePoids(const SArbre* n, uint8_t poids) const override
    {
        for (const FilsScripte& f : N(n)->fils)
            if (!f.saute && f.noeud->poids == poids) return true;
        return false;
    }
    int DonneModes(const SArbre* n) const override { return N(n)->modes; }
    int DonneNombre(const SArbre* n) const override { return N(n)->nombre; }
    int DonnePersonnes(const SArbre* n) const override { return N(n)->personnes; }
    int DonneGenre(const SArbre* n) const override { return N(n)->genre; }
    int DonneNombreLexical(const SArbre* n) const override { return N(n)->nombreLexical; }
    bool EstVerbe(const SArbre* n) const override { return N(n)->verbe; }
    bool EstCoordonnant(const SArbre* n) const override { return N(n)->coordonnant; }
    bool EstNombreVariable(const SArbre* n) const override { return N(n)->nombreVariable; }
    // The position code asked for is ignored: one scripted flag answers for all of them.
    bool TestePosition(const SArbre* n, int) const override { return N(n)->position; }
    bool TestePositionAutre(const SArbre* n, int) const override { return N(n)->positionAutre; }
    bool TesteNoeud93(const SArbre* n, int a) const override { return N(n)->tests93.count(a) != 0; }
    bool Precede(const SArbre* n, const SArbre* autre) const override { return N(autre)->debut >= N(n)->fin; }
    void AccordeEnNombre(SArbre* n, int v) override { N(n)->nombreAccorde = v; }
    void AccordeEnGenre(SArbre* n, int v) override { N(n)->genreAccorde = v; }
    // The context must be one made by CreeContexte, as its text is read without a null check. The
    // last argument is not recorded.
    void SignaleDetection(SArbre* n, int type, int gravite, int numero, typContexte* c, int categorie, int drapeaux,
                          int) override
    {
        detections.push_back(
            {N(n), type, gravite, numero, categorie, drapeaux, reinterpret_cast<ContexteScripte*>(c)->texte});
    }
    // The node is not looked at: a scripted pair of relation and code answers for the whole tree.
    bool ACooccurrence(const SArbre*, int relation, uint16_t code, int, bool, bool) const override
    {
        return coocsNoeud.count({relation, code}) != 0;
    }
    uint8_t DonnePoidsCandidat() const override { return poidsCandidat; }
    void MetsPoidsCandidat(uint8_t p) override { poidsCandidat = p; }
    // Flags add up over the calls and are not cleared here.
    void AjouteDrapeauAnalyseur(uint32_t d) override { drapeauxAnalyseur |= d; }
    int DonneCategorieAnalyseur() const override { return categorieAnalyseur; }
    uint8_t DonneOctetAnalyseur() const override { return octetAnalyseur; }
    uint8_t DonneOctetCooc() const override { return octetCooc; }
    void MetsOctetCooc(uint8_t v) override { octetCooc = v; }
    void AppliquePourcentagePoidsDernierNoeud(SArbre*, typLien*, int p) override { ponderations.push_back(-p); }
    SArbre* DonneNoeudDeCellule(const typLien* c) const override
    {
        // The cell holds a pointer to the node, so it is read through one more level.
        return c == nullptr ? nullptr : S(*reinterpret_cast<NoeudScripte* const*>(c));
    }
    SArbre* DonneDependantDeRelation(SArbre* tete, int* relation, typLien*, int nombre, int) override
    {
        // Searched with find, so that an unscripted question doesn't add an empty entry to the
        // map.
        auto it = dependants.find({N(tete), *relation});
        // Ranks start at 1: with two dependants, rank 2 gives the second, while 0 and 3 give null.
        if (it == dependants.end() || nombre < 1 || nombre > static_cast<int>(it->second.size())) return nullptr;
        return S(it->second[nombre - 1]);
    }
    SArbre* DonneNoeudDeCode(::Mot*, uint16_t code, typLien*) override
    {
        auto it = noeudsDeCode.find(code);
        return it == noeudsDeCode.end() ? nullptr : S(it->second);
    }
    SArbre* DonneNoeudDAccord(SArbre* n, SArbre*, typLien*, uint32_t v) override
    {
        // The request is recorded with its value, and null tells the caller that there is no node
        // to agree with.
        accords.push_back({N(n), v});
        return nullptr;
    }
    std::vector<std::pair<const NoeudScripte*, uint32_t>> accords;
    SArbre* DonnePossesseur(SArbre* determinant, SArbre*, typLien*, bool option) override
    {
        // Kept even when no possessor is found, so a test can check the option of the last call.
        optionPossesseur = option;
        auto it = possesseurs.find(N(determinant));
        return it == possesseurs.end() ? nullptr : S(it->second);
    }
    void ChangeLectureNoyau(SArbre* n, int connue, int categorie) override
    {
        lecturesChangees.push_back({N(n), connue});
        // A new word takes the place of the old one instead of changing it, since other nodes may
        // share it. Only the lexeme number carries over; traits, text and other readings start
        // blank.
        N(n)->mot = Mot(N(n)->mot->noLexie, categorie);
        N(n)->mot->connues.insert(connue);
    }
    std::map<const NoeudScripte*, NoeudScripte*> possesseurs;  // determiner -> possessor
    bool optionPossesseur = false;
    std::vector<std::pair<const NoeudScripte*, int>> lecturesChangees;

    // ServicesMots
    bool EstLexie(const ::Mot* m, int k) const override { return m != nullptr && W(m)->connues.count(k) != 0; }
    int32_t DonneNoLexie(const ::Mot* m) const override { return m == nullptr ? 0 : W(m)->noLexie; }
    // A null word answers -1, as 0 is the category of a blank word.
    int DonneCategorie(const ::Mot* m) const override { return m == nullptr ? -1 : W(m)->categorie; }
    bool ATrait(const ::Mot* m, int t) const override { return m != nullptr && W(m)->traits.count(t) != 0; }
    bool ATraitSemantique(const ::Mot* m, int t, int) const override
    {
        return m != nullptr && W(m)->traitsSemantiques.count(t) != 0;
    }
    bool AValeurUnAQuatre(const ::Mot* m) const override { return m != nullptr && W(m)->valeurUnAQuatre; }
    bool ADrapeau4(const ::Mot* m) const override { return m != nullptr && W(m)->drapeau4; }
    bool ALexieVerbeMarquee(const ::Mot* m) const override { return m != nullptr && W(m)->verbeMarque; }
    bool TesteDansAnalex(const ::Mot*, int) const override { return false; }
    bool CommenceParMajuscule(const ::Mot* m) const override { return m != nullptr && W(m)->majuscule; }
    bool EstPronomAccordable(const ::Mot* m) const override { return m != nullptr && W(m)->pronomAccordable; }
    bool ACooccurrenceAvec(const ::Mot* m, const ::Mot* autre, int type) const override
    {
        return m != nullptr && W(m)->coocs.count({W(autre), type}) != 0;
    }
    int DonnePersonnesPossesseur(const ::Mot* m) const override { return m == nullptr ? 0 : W(m)->possesseurs; }
    ::Mot* DonneAutreLecture(const ::Mot* m, int categorie) const override
    {
        if (m == nullptr) return nullptr;
        auto it = W(m)->autresLectures.find(categorie);
        return it == W(m)->autresLectures.end() ? nullptr : M(it->second);
    }

    // ServicesReglesArbre
    bool Teste(TestArbre t, SArbre* n, SArbre*, int) override
    {
        // This refusal comes first, so a test listed there fails even for a node that tests would
        // let pass.
        if (refusesToujours.count(t) != 0) return false;
        auto it = tests.find(t);
        return it != tests.end() && it->second.count(N(n)) != 0;
    }
    bool RefuseToujours(TestArbre t) const override { return refusesToujours.count(t) != 0; }
    SArbre* DonneNoeudQuantifie(SArbre*, SArbre*) override { return nullptr; }
    // Reads the node's word directly, so the node must have one.
    bool TraitVerifiePourNoeud(SArbre* n, int trait) override { return N(n)->mot->traits.count(trait) != 0; }
    bool TraitVerifiePourCellule(const typLien* c, int trait) override
    {
        SArbre* n = DonneNoeudDeCellule(c);
        return n != nullptr && TraitVerifiePourNoeud(n, trait);
    }
    SArbre* DonneComplementSemantique(SArbre* n) override
    {
        auto it = complements.find(N(n));
        return it == complements.end() ? nullptr : S(it->second);
    }
    void PondereCandidat(int p) override
    {
        // Recorded before the weight changes. The division drops the fraction: 128 at 33 percent
        // gives 42. The result is cut to 8 bits, so 128 at 200 percent, which is 256, becomes 0.
        ponderations.push_back(p);
        poidsCandidat = static_cast<uint8_t>(poidsCandidat * p / 100);
    }
    bool EstCategorieDeClasse(int categorie, int classe) const override
    {
        auto it = classes.find(classe);
        return it != classes.end() && it->second.count(categorie) != 0;
    }
    bool TesteModesSelon(uint32_t v, const SArbre* n) const override
    {
        // The value 3 asks for mode bit 4 and the value 2 for mode bit 2; other values are
        // refused.
        return (v == 3 && (N(n)->modes & 4) != 0) || (v == 2 && (N(n)->modes & 2) != 0);
    }
    bool PredicatRattachement(int relation, SArbre* dependant, SArbre*) override
    {
        // Counted before the answer, so refused attachments are included. An attachment is
        // accepted unless the test has listed it.
        ++nbPredicatsRattachement;
        return refusRattachement.count({relation, N(dependant)}) == 0;
    }
    PredicatTableRattachement DonnePredicatTableRattachement(int categorie, int choix) const override
    {
        auto it = tableRattachement.find({categorie, choix});
        // Null stands for a category and choice without a scripted predicate.
        return it == tableRattachement.end() ? nullptr : it->second;
    }

    // ServicesRemarques
    bool RemarqueDUsageEstASignalerSelon(uint16_t r, bool, typLien*) override
    {
        return remarquesSignalees.count(r) != 0;
    }
    void SignaleRemarqueDUsage(Dico*, typLien*, uint16_t r, uint32_t texte, bool d, int) override
    {
        remarques.push_back({r, texte, d});
    }
    typContexte* CreeContexte() override
    {
        mesContextes.emplace_back();
        // The address stays good while further contexts are added, so several may be open at once.
        return reinterpret_cast<typContexte*>(&mesContextes.back());
    }
    // Nothing is released here; the contexts go with the fixture.
    void DetruisContexte(typContexte*) override {}
    // The text must not be null, since it is appended as a C string.
    void AjouteTexte(typContexte* c, const char* t) override { reinterpret_cast<ContexteScripte*>(c)->texte += t; }
    void AjouteMot(typContexte* c, const SArbre* n, int forme) override
    {
        // Writes the word and the form number in brackets: the text chat with form 3 gives
        // [chat/3], so a message shows which form was asked for.
        reinterpret_cast<ContexteScripte*>(c)->texte += "[" + N(n)->mot->texte + "/" + std::to_string(forme) + "]";
    }
    void ExpliqueAccordParticipe(typLien*, SArbre* n, uint32_t v, bool second) override
    {
        // The flag is folded into the number: value 5 is recorded as 5 or 1005. The two cases stay
        // distinct while values are below 1000.
        explications.push_back({N(n), v + (second ? 1000u : 0u)});
    }
    std::vector<std::pair<const NoeudScripte*, uint32_t>> explications;

private:
    // Deques, because adding at the end leaves the addresses of existing elements valid. A vector
    // could move them and break the pointers already handed out.
    std::deque<NoeudScripte> mesNoeuds;
    std::deque<MotScripte> mesMots;
    std::deque<NoeudScripte*> mesCellules;
    std::deque<ContexteScripte> mesContextes;
};

// Every attribute a condition code's test may read set on a node, its head
// word and its children (full, without `alea`), or a random half of them:
// the tests that read more than the category then answer true or write
// where they can.
inline void GarnitNoeud(ArbreScripte& arbre, NoeudScripte* x, std::mt19937* alea)
{
    // Without a generator the answer is always yes. With one, each call draws a number, so adding,
    // removing or moving a call changes the nodes that a given seed produces.
    const auto oui = [&] { return alea == nullptr || (*alea)() % 2 == 0; };
    MotScripte* mot = x->mot;
    for (int k = 0; k < 1200; ++k)
        if (oui()) mot->connues.insert(k);
    for (int t = 0; t < 3000; ++t) {
        if (oui()) mot->traits.insert(t);
        if (oui()) mot->traitsSemantiques.insert(t);
    }
    mot->valeurUnAQuatre = oui();
    mot->verbeMarque = oui();
    mot->categorie = oui() ? 74 : 456;
    // Full gives 16. At random, the second draw happens only if the first says no, so 16 comes in
    // about half the cases, 32 and 0x38 in a quarter each.
    x->modes = oui() ? 16 : (oui() ? 32 : 0x38);
    // Either all 64 flags or the single bit 0x02, so the flags are not empty in either case.
    x->drapeaux = oui() ? ~uint64_t{0} : 0x02;
    x->compose = oui();
    x->verbe = oui();
    // One draw for both flags, so they are always equal here.
    x->position = x->positionAutre = oui();
    x->nombre = oui() ? 2 : 1;
    for (int a : {0, 8, 152})
        if (oui()) x->tests93.insert(a);
    // Runs over the numeric values from 0 to this enumerator, so a test numbered after it would be
    // left unset.
    for (int t = 0; t <= static_cast<int>(TestArbre::GroupeOuvertParArticleContracte); ++t)
        if (oui()) arbre.tests[static_cast<TestArbre>(t)].insert(x);
    for (int fonction : {47, 52, 66, 74, 85, 93, 137, 138, 223, 248, 270}) {
        if (!oui()) continue;
        // The child is added to the same container as its head, and x stays valid because of the
        // stable addresses. Relation 223 gets category 6, the others 74.
        NoeudScripte* f = arbre.Noeud(fonction == 223 ? 6 : 74, arbre.Mot(0, 74));
        // The child knows the same lexemes as its head, but its traits stay empty.
        f->mot->connues = mot->connues;
        for (int t = 0; t <= static_cast<int>(TestArbre::GroupeOuvertParArticleContracte); ++t)
            if (oui()) arbre.tests[static_cast<TestArbre>(t)].insert(f);
        // The side is drawn too. Without a generator all the children are on the right, so
        // searches limited to the left, such as DonneIntroducteur and DonneAuxiliaire, can find
        // these children only in random draws.
        ArbreScripte::Attache(x, f, fonction, oui());
    }
}
