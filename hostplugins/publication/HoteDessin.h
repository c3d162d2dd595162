#pragma once
// What the drawing program's plug-in sees of its host: the messages of its
// entry point, the basic suite that hands out the other suites by name and
// version and the memory blocks, and the three suites the plug-in calls
// (the menus, the basic dialogs' error alert and the modal dialogs), as
// small abstract classes the host side implements. A suite acquired under
// one of the names below is an object of the class given beside it.
//
// Menu items and groups are known by the host's 32-bit handles, never 0.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dessin {

using ASErr = std::int32_t;
inline constexpr ASErr kSansErreur = 0;
// The host's "no such suite".
inline constexpr ASErr kSuiteIntrouvable = 0x53214664;    // 'S!Fd'
inline constexpr ASErr kParametreIncorrect = 0x5041524D;  // 'PARM'

using HandleMenu = std::uint32_t;
using HandleGroupe = std::uint32_t;

// The item asks for update messages before its menu shows.
inline constexpr std::uint32_t kOptionMiseAJour = 1;

class SPBasicSuite {
public:
    virtual ~SPBasicSuite() = default;
    virtual ASErr AcquireSuite(const char* nom, std::int32_t version, void** suite) = 0;
    virtual ASErr ReleaseSuite(const char* nom, std::int32_t version) = 0;
    virtual ASErr AllocateBlock(std::size_t taille, void** bloc) = 0;
    virtual ASErr FreeBlock(void* bloc) = 0;
};

// "AI Menu Suite".
class SuiteMenuAI {
public:
    virtual ~SuiteMenuAI() = default;
    // Adds an item to a group: its key name, its displayed text (a length
    // byte and at most 255 bytes), its options.
    virtual ASErr AddMenuItem(const char* groupe, const char* nomCle, const unsigned char* texte, std::uint32_t options,
                              HandleMenu* item) = 0;
    // Makes a group of the name, shown as the item's sub-menu.
    virtual ASErr AddMenuGroupAsSubMenu(const char* nom, std::uint32_t options, HandleMenu item,
                                        HandleGroupe* groupe) = 0;
    // The flags of the update message being handled.
    virtual ASErr GetUpdateFlags(std::int32_t* drapeaux) = 0;
};

// "ADM Basic Suite": the host's error alert.
class SuiteBaseADM {
public:
    virtual ~SuiteBaseADM() = default;
    virtual void ErrorAlert(const char* texte) = 0;
};

// "ADM Dialog Suite": a modal dialog of the plug-in's resources, its items'
// texts set (item number, text) before it shows; the item that closed it.
class SuiteDialogueADM {
public:
    virtual ~SuiteDialogueADM() = default;
    virtual int Modal(std::int16_t ressource, const char* nom,
                      const std::vector<std::pair<int, std::string>>& textes) = 0;
};

// Every message's head.
struct MessagePlugin {
    SPBasicSuite* basic = nullptr;
    // The plug-in's globals, which the host keeps across unload and reload.
    void* globals = nullptr;
};

// "AI Menu" messages: the item chosen or about to show.
struct MessageMenu {
    MessagePlugin d;
    HandleMenu item = 0;
};

}  // namespace dessin
