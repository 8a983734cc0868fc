/*
 * Registers the link's state under its bus name; being non-shareable, it is handed out by acquire
 * only once.
 */
#include "TransportProtocol.h"
#include "BusMessage.h"
#include "ComponentNames.h"

TransportProtocol::TransportProtocol(ComponentSystem* system)
    : Component(kTransportProtocolName, system)
{
}

bool TransportProtocol::shareable() const
{
  return false;
}

std::string TransportProtocol::type_name() const
{
  return "transport protocol";
}
