/*
 * Registers the string with the binder under the key "text".
 */
#include "engine/TextMesh.h"

void TextMesh::bind(Binder<TextMesh>& b) { b.field("text", &TextMesh::text); }
