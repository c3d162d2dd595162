#pragma once
// The page builder's plug-in form: the factory named in the bundle's
// information dictionary makes, for the builder's type only, an instance
// (one reference) answering the builder's interface and the base one; it
// first reads the bundle's three resources (Contents/Resources of the bundle
// holding the shared object) into the builder's texts.
//
// The shared object exports only the factory.

#include "platform/plugins/InterfacePlugin.h"

extern "C" {
void* ParserWikipediaFactory(void* allocateur, OctetsUUIDPlugin type);
}
