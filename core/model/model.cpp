// The Model's special members, defined once.
#include "core/model/model.h"

namespace kelvo {

Model::Model() { closeRegistration(); }
Model::Model(const Model&) = default;
Model::Model(Model&&) = default;
Model& Model::operator=(const Model&) = default;
Model& Model::operator=(Model&&) = default;
Model::~Model() = default;

}  // namespace kelvo
