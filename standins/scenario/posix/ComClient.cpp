#include "standins/scenario/ComClient.h"

namespace ovarin::standin {

std::unique_ptr<ComClient> ComClient::connect(const platform::Library& /*library*/)
{
    return nullptr;
}

} // namespace ovarin::standin
