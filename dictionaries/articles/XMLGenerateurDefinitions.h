#pragma once
// The definitions work of an entry, in two articles: the definitions ("def":
// sense levels with their marks, formulations, examples and illustrations,
// then the annexes) and the locutions ("loc": the locutions with their
// variants and definitions, then the faulty locutions).
//
// The definitions converter creates and fills the model, then calls
// CompteElements; the entry points read it and never change it, except the
// counters of the last run and the level titles (upper-cased in place when
// written). Either article can be written as often as asked.
//
// The generator owns every level of mesNiveaux and mesLocutions (and through
// them their sub-levels); the destructor deletes each once.

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/EnregistrementsDiacro.h"
#include "dictionaries/articles/Marque.h"
#include "dictionaries/articles/XMLGenerateurOuvrage.h"

// One targetable element of the articles: a kind and its number in writing
// order. Kinds: 0 none, 1 a definition text, 2 a domain mark of the
// definitions article, 3 a definition text of a locution, 4 the definition
// of a faulty locution, 5 a locution title or variant, 6 a faulty form,
// 7 a domain mark of the locutions article.
struct ElementCible {
    uint8_t sorte = 0;
    int numero = 0;
    bool operator<(const ElementCible& autre) const
    {
        return sorte != autre.sorte ? sorte < autre.sorte : numero < autre.numero;
    }
    bool operator==(const ElementCible& autre) const { return sorte == autre.sorte && numero == autre.numero; }
};

// What the multi-word search reads of a locution or a faulty locution, and
// of a definition.
struct ExtraitLocution {
    std::vector<UniChaine> titres;
    std::vector<UniChaine> domaines;
    std::vector<UniChaine> textes;
    std::vector<UniChaine> exemples;
};
struct ExtraitDefinition {
    std::vector<UniChaine> domaines;
    std::vector<UniChaine> textes;
    std::vector<UniChaine> exemples;
};

class XMLGenerateurDefinitions : public XMLGenerateurOuvrage {
public:
    struct Atome {
        std::vector<Marque> marques;
        UniChaine texte;
    };
    struct Exemple {
        std::vector<Marque> marques;
        UniChaine texte;
    };
    struct VarianteLocution {
        std::vector<Marque> marques;
        UniChaine titre;
        UniChaine texteAvant;  // written before the marks
    };
    struct Illustration {
        UniChaine legende;  // marked-up text
        int id = 0;
        UniChaine image;  // base64 data of a thumbnail
        UniChaine typeMime;
    };
    struct SerieIllustrations {
        uint8_t sorte = 0;  // 1 pictures of the visual dictionary; any other value links
        std::vector<Illustration> illustrations;
    };
    struct LocutionFautive {
        std::vector<UniChaine> formes;
        UniChaine definition;
    };
    struct GroupeLocutionsFautives {
        std::vector<UniChaine> types;
        std::vector<UniChaine> marques;
        std::vector<LocutionFautive> locutions;
    };
    struct MotPourTrait {
        int noAbreviation = 0;
        UniChaine texte;
        UniChaine remarque;
    };

    // One sense level, one heading of levels, or one locution.
    class Niveau {
    public:
        explicit Niveau(Niveau* parent = nullptr) : monParent(parent) {}
        // A copy of every member under a new parent; the sub-levels are
        // copied recursively, each with the copy as parent.
        Niveau(const Niveau& autre, Niveau* parent);
        Niveau(const Niveau&) = delete;
        Niveau& operator=(const Niveau&) = delete;
        virtual ~Niveau();

        // The levels that are not headings from this one up through the
        // parents, 10 levels looked at at most.
        int DonneProfondeur() const;
        // A new sub-level appended to mesSousNiveaux (owned).
        Niveau* AjouteSousNiveau();

        bool monSuperSens = false;
        bool monNomPropre = false;
        std::vector<Atome> mesAtomes;
        std::vector<UniChaine> mesFormulations;
        Niveau* monParent = nullptr;
        UniChaine monTitre;
        std::vector<VarianteLocution> mesVariantes;
        std::vector<Exemple> mesExemples;
        std::vector<Niveau*> mesSousNiveaux;
        std::vector<SerieIllustrations> mesSeries;
    };

    // Kinds of link of the definitions article (DonneTypeLienDefinitions).
    enum eTypeLienDefinitions {
        kLienDefAutre = 0,
        kLienFleche = 20,
        kLienDicoPerso = 21,
        kLienVoirPP = 22,
        kLienVoirMot = 23,
        kLienAbreviation = 24,
        kLienIllustration = 25,
        kLienPrecisions = 26,
        kLienConjugueur = 27,
        kLienHistorique = 28,
        kLienAnalogie = 29,
        kLienSynonyme = 30,
        kLienLocutionsFautives = 31,
    };

    XMLGenerateurDefinitions() = default;
    XMLGenerateurDefinitions(const XMLGenerateurDefinitions&) = delete;
    XMLGenerateurDefinitions& operator=(const XMLGenerateurDefinitions&) = delete;
    ~XMLGenerateurDefinitions() override;

    // The mark's label, marked when no element is targeted or when the mark
    // is a domain mark whose identifier is targeted; a domain mark with a
    // label advances the marks' identifier.
    void EcrisTexteElement(const Marque& marque) override;

    // The definitions article ("def") and the locutions article ("loc") at a
    // position (1 secondary, 2 main, 4 floating palette).
    UniChaine GenereDefinitions(int position);
    UniChaine GenereLocutions(int position);
    // The counts of definitions, locutions and faulty locutions, and the
    // faulty locutions sorted (within a group by their forms' sort keys,
    // then the groups by types and marks; both sorts stable).
    void CompteElements();
    void MetsLocutionCible(const UniChaine& texte) { maLocutionCible = texte; }
    void MetsElementsCibles(const std::set<ElementCible>& elements) { mesElementsCibles = elements; }
    // The forms of one word highlighted (or masked, for the word-guessing
    // display) in running text: MetsFormesDesMots with that word alone.
    void MetsFormesDuMot(InterfaceAnalexAbs* interface, InterfaceAnalexAbs::MotResultat* mot, bool masquer)
    {
        MetsFormesDesMots(interface, {mot}, masquer);
    }
    // One level holding one atom with one mark, of domain or labelled
    // "Familier".
    bool EstSensUniqueMarque() const;

    // The extracts of the multi-word search, appended to the caller's list:
    // each locution with a title (its titles, its definitions' domain marks,
    // texts and examples), each faulty locution (its forms and definition),
    // and each definition level not of the proper-noun block (its
    // formulations and texts, domain marks and examples), then each value
    // of the proper-noun block other than population and area.
    void DonneLocutions(std::vector<ExtraitLocution>& extraits) const;
    void DonneLocutionsFautives(std::vector<ExtraitLocution>& extraits) const;
    void DonneDefinitions(std::vector<ExtraitDefinition>& extraits) const;

    static int DonneTypeLienDefinitions(const UniChaine& lien);
    // The number after "illus_" and after "abrev_" (0 without digits).
    static int DonneNoIllustration(const UniChaine& lien);
    static int DonneNoAbreviation(const UniChaine& lien);
    // The number between "dicoperso_" and the next "_" (0 without one) and
    // the text after that "_" (empty without one).
    static int DonneNoDicoPerso(const UniChaine& lien);
    static UniChaine DonneMotDicoPerso(const UniChaine& lien);

    // The position of a century of first attestation on the scale of the
    // 9th to the 21st century, in percent, truncated.
    static int DonnePositionSiecle(int siecle);

    // ---- The model, filled by the converter.
    bool monAvecFrequence = false;
    bool monAnnexeTrouvee = false;
    bool monIndicateurCode = false;
    bool mesAnnexesEnAttente = false;
    bool monAutresRessources = false;
    bool monInvariable = false;
    bool monVerbe = false;
    bool monSansLienConjugueur = false;
    bool monDansDicoPerso = false;
    bool monVoirPP = false;
    bool maColonneIllustrations = false;
    bool monIllustrationsDisponibles = false;
    int monNoVoirPP = 0;
    UniChaine monMotVoirPP;
    int monIndiceFrequence = 0;
    std::vector<UniChaine> mesFormesMS, mesFormesMP, mesFormesFS, mesFormesFP;
    Marque mesMarquesFormes[4];
    std::vector<Niveau*> mesLocutions;
    std::vector<Marque> mesMarquesEntree;
    std::vector<Niveau*> mesNiveaux;
    std::vector<UniChaine> mesNotesEntree;
    std::vector<UniChaine> mesNotesFlexion;
    std::vector<UniChaine> mesNotesProscrites;
    std::vector<GroupeLocutionsFautives> mesLocutionsFautives;
    std::vector<std::pair<int, UniChaine>> mesGuides;
    std::map<UniChaine, std::vector<MotPourTrait>> mesAbreviations;
    bool monEtymologieConnue = false;
    // The etymologies of the entry, written by the etymology article.
    std::vector<diacro::Etymologie> mesDonneesEtymologie;
    int monSiecleAttestation = 0;
    int monNoDicoPerso = 0;
    int monNbDefinitions = 0;
    int monNbLocutions = 0;
    int monNbLocutionsFautives = 0;
    int monNbSurlignagesDefinitions = 0;
    int monNbSurlignagesLocutions = 0;
    int monNbMots = 0;
    ElementCible monIdDefinition, monIdLocution, monIdMarque;
    UniChaine maLocutionCible;
    std::set<ElementCible> mesElementsCibles;

private:
    void Debute(int position, uint8_t definition, uint8_t marque, uint8_t locution);
    // Marking on when nothing is targeted, or when `id` is.
    bool Marquage(const ElementCible& id) const;
    void Ecris(const UniChaine& texte, bool marque, int* nbMots = nullptr);
    void EcrisNiveaux(const std::vector<Niveau*>& niveaux);
    void EcrisNiveau(Niveau* niveau);
    void EcrisNomPropre(const std::vector<Niveau*>& niveaux);
    // The word the encyclopedia link of the other-resources block names.
    UniChaine DonneMotEncyclopedie() const;
    void EcrisSerie(const SerieIllustrations& serie);
    void EcrisSeries(const Niveau* niveau, uint8_t sorte, bool liens);
    void EcrisAnnexes();
    void EcrisFormes(const std::vector<UniChaine>& formes, const Marque& marque, const char* id, const char* etiquette,
                     const char* simple, bool significatif);
    void EcrisListeLocutions();
    void EcrisLocution(Niveau* locution);
    void EcrisDefinitionsLocution(Niveau* locution, Niveau* racine);
    void EcrisLocutionsFautives();
    void EcrisLienEntree(const char* prefixe, int numero);
    static void DonneDefinitions(const std::vector<Niveau*>& niveaux, std::vector<ExtraitDefinition>& extraits);
};
