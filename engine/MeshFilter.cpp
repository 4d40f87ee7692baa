/*
 * Binds the mesh reference to the field name "mesh".
 */
#include "engine/MeshFilter.h"

#include "engine/Mesh.h"

void MeshFilter::bind(Binder<MeshFilter>& b) { b.field("mesh", &MeshFilter::mesh); }
