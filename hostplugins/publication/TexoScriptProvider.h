#pragma once
// The page-layout plug-in's script event 'eShw', which the application
// sends to bring the selected text into view: the one-character range at
// the middle of the selection (at least position 0) is made visible in the
// context view. Without a context view the event succeeds and does
// nothing; without a text selection or a text model nothing moves. Any
// other event goes to the base provider.

#include "hostplugins/publication/HoteMiseEnPage.h"

class TexoScriptProvider : public mise_en_page::ScriptProviderBase {
public:
    int HandleEvent(mise_en_page::ActionID evenement, mise_en_page::IActiveContext* contexte) override;
};
