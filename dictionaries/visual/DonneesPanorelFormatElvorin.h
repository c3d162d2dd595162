#pragma once
// The visual dictionary's data, read from its three files and two built-in
// tables:
// - "Illustrations.psi", the base file in the data folder: the word index,
//   the illustrations, the thumbnails, the terms and the illustration boxes;
// - "ModulePanorel.psi", the module, in the folder "Quorel/Module Panorel"
//   of the user's data folder ($XDG_DATA_HOME), else of each $XDG_DATA_DIRS
//   folder: brackets, plates, labels, links, points and exploded
//   thumbnails;
// - "IncitatifPanorel.psi", the teaser in the data folder, of the module's
//   layout, read in its place when the module is missing, of another version
//   or switched off (ModuleForceAbsent): ModuleEstDisponible is then false;
// - the override table from illustration to term (stored as a table file,
//   empty here) and the special bracket table.
//
// Construction never fails: a file that is missing is absent without a word;
// a file of a version we do not read shows its alert and counts as missing;
// a section that cannot be loaded closes its file (none of its sections is
// used) with one alert. Records are read from the files at each request.
// Used from the main thread only (checked in debug builds).

#include <array>
#include <memory>
#include <vector>

#include "base/io/Fichier.h"
#include "base/text/TableHache.h"
#include "base/text/UniChemin.h"
#include "dictionaries/visual/AccesDonneesPanorel.h"
#include "dictionaries/visual/TableHacheFichier.h"

namespace panorel {

// Set: the module is not opened and the teaser is read in its place. The
// dictionaries window's switch inverts it and calls RechargeDonneesPanorel.
extern bool ModuleForceAbsent;

// Where the data object looks for its files and what its override table
// holds; the default is the installed places and the built-in table.
struct SourcesPanorel {
    UniChemin dossierDonnees;                  // base and teaser files
    std::vector<UniChemin> dossiersModule;     // the first holding the module wins
    std::vector<unsigned char> substitutions;  // the override table's stored bytes

    static SourcesPanorel Installees();
    // The override table of the program: a stored table without pairs.
    static std::vector<unsigned char> SubstitutionsIntegrees();
};

class DonneesPanorelFormatElvorin : public AccesDonneesPanorel {
public:
    DonneesPanorelFormatElvorin();
    explicit DonneesPanorelFormatElvorin(const SourcesPanorel& sources);
    ~DonneesPanorelFormatElvorin() override;
    DonneesPanorelFormatElvorin(const DonneesPanorelFormatElvorin&) = delete;
    DonneesPanorelFormatElvorin& operator=(const DonneesPanorelFormatElvorin&) = delete;

    bool ModuleEstDisponible() override;
    TexteP DonneDefinition(uint32_t etiquette) override;
    TexteP DonneTerme(uint32_t terme) override;
    uint32_t DonneIdTermeParent(uint32_t terme) override;
    uint32_t DonneIdVignette(const IdEcran& ecran) override;
    uint32_t DonneEtiquetteIllustration(uint32_t illustration) override;
    uint32_t DonneIdSecondaireVignette(uint32_t terme) override;
    uint32_t DonneIdSecondaireTerme(uint32_t terme) override;
    uint32_t DonneNoEcran(uint32_t terme) override;
    uint32_t DonneNoSousEcran(uint32_t terme) override;
    uint32_t DonneEtiquetteSousImage(uint32_t sousImage) override;
    uint32_t DonneIdSon(uint32_t etiquette) override;
    std::vector<uint32_t> DonneIllustrationsLexie(uint32_t lexie) override;
    OctetsP DonneImageEcran(const IdEcran& ecran) override;
    OctetsP DonneImageVignette(const IdEcran& ecran) override;
    OctetsP DonneImageVignetteExplosee(uint32_t sousImage) override;
    OctetsP DonneImageIllustration(uint32_t illustration, bool explosee) override;
    OctetsP DonneImageIllustrationBase64(uint32_t illustration, bool explosee) override;
    OctetsP DonneSonEtiquette(uint32_t etiquette) override;
    uint32_t DonneIllustrationEtiquette(uint32_t terme) override;
    const UniChaine& DonneTypeMimeImages() override;
    using AccesDonneesPanorel::DonneRectangleVignette;
    void DonneRectangleVignette(uint32_t terme, double& x1, double& y1, double& x2, double& y2, bool& valide) override;
    void DonneRectangleIllustration(uint32_t sousImage, double& x1, double& y1, double& x2, double& y2) override;
    PositionEtiquette DonnePositionEtiquette(uint32_t etiquette) override;
    uint32_t DonneSousImageTerme(uint32_t terme) override;
    ListeParSousImage<CrochetEtiquette> DonneCrochets(const IdEcran& ecran) override;
    ListeParSousImage<FiletCrochetEtiquette> DonneFiletsCrochets(const IdEcran& ecran) override;
    std::vector<FiletIllustration> DonneFiletsIllustrations(const IdEcran& ecran) override;
    ListeParSousImage<FiletLienEtiquette> DonneFiletsLiens(const IdEcran& ecran) override;
    ListeParSousImage<FiletPointEtiquette> DonneFiletsPoints(const IdEcran& ecran) override;
    ListeParSousImage<PositionEtiquette> DonnePositionsEtiquettes(const IdEcran& ecran) override;
    ListeParSousImage<LienEtiquette> DonneLiens(const IdEcran& ecran) override;
    ListeParSousImage<CoordonneeEtiquette> DonnePoints(const IdEcran& ecran) override;
    SousImages DonneSousImages(const IdEcran& ecran) override;
    bool ACrochetSpecial(uint32_t etiquette) override;
    Traits DonneCrochetSpecial(uint32_t etiquette) override;
    bool ModuleEstUtilisable() override;
    bool ModuleEstCharge() override;

    virtual bool EcranEstDisponible(const IdEcran& ecran);
    virtual uint32_t DonneNbIllustrationsLexie(uint32_t lexie);
    virtual uint32_t DonneNoEcranIllustration(uint32_t illustration);
    virtual uint32_t DonneNoSousEcranIllustration(uint32_t illustration);

    // Empties the special bracket table and fills it with its built-in
    // content (22 labels, 27 strokes, 150 points).
    void RemplisCrochetsSpeciaux();

    bool EstIncitatif() const { return jeSuisIncitatif; }
    const std::array<uint8_t, 4>& DonneVersionBase() const { return maVersionBase; }
    const std::array<uint8_t, 4>& DonneVersionModule() const { return maVersionModule; }

private:
    // An open data file with its reader.
    struct FichierOuvert {
        std::unique_ptr<bdx::Fichier> fichier;
        std::unique_ptr<LecteurPanorel> lecteur;
    };
    using Table = TableHacheFichier<uint32_t>;
    using TableEcrans = TableHacheFichier<IdEcran>;

    // Opens the file and reads its four version bytes; false when it cannot
    // be opened or holds fewer than four bytes.
    static bool Ouvre(const UniChemin& chemin, FichierOuvert& ouvert, std::array<uint8_t, 4>& version);
    void ChargeBase(const SourcesPanorel& sources);
    void ChargeModule(const SourcesPanorel& sources);
    bool ChargeSectionsModule();
    void FermeModule();
    template <class T>
    ListeParSousImage<T> ParSousImage(const SousImages& sousImages, const auto& construis);
    bool LisVignette(const IdEcran& ecran, Vignette& vignette);
    // The same without the thumbnail's image, for what needs its terms or
    // sub-images only.
    bool LisSousImagesVignette(const IdEcran& ecran, VignetteSansImage& vignette);

    std::array<uint8_t, 4> maVersionBase{};
    FichierOuvert maBase;
    std::unique_ptr<Table> mesTermes;
    std::unique_ptr<TableEcrans> mesVignettes;
    std::unique_ptr<Table> mesIllustrations;
    std::unique_ptr<Table> monIndex;
    std::unique_ptr<Table> mesBoites;
    std::array<uint8_t, 4> maVersionModule{};
    FichierOuvert monModule;
    std::unique_ptr<Table> mesCrochets;
    std::unique_ptr<TableEcrans> mesEcrans;
    std::unique_ptr<Table> mesEtiquettes;
    std::unique_ptr<Table> mesLiens;
    std::unique_ptr<Table> mesPoints;
    std::unique_ptr<Table> mesVignettesExplosees;
    bdx::TableHache<uint32_t, uint32_t> mesSubstitutions{113, 0.8f};
    bdx::TableHache<uint32_t, Traits> mesCrochetsSpeciaux{113, 0.8f};
    bool jeSuisIncitatif = false;
};

}  // namespace panorel
