#pragma once

#include "platform/host/Unknown.h"

class IDataBase;
class IObjectModel;

/// The registry of boss classes.
IObjectModel* GetObjectModelInstance();

/// A new boss of the class, as that interface. Null when the class is unknown or lacks the interface.
InterfacePtr<ILXUnknown> CreateObject(ClassID bossClass, LXIID iid, IObjectModel* model);
/// The same as a persistent object of the database, if there is one.
InterfacePtr<ILXUnknown> CreateObject(IDataBase* dataBase, ClassID bossClass, LXIID iid, IObjectModel* model);

template <class Interface>
InterfacePtr<Interface> CreateObject(ClassID bossClass, LXIID iid = Interface::kIID)
{
    return Typed<Interface>(CreateObject(bossClass, iid, GetObjectModelInstance()));
}

template <class Interface>
InterfacePtr<Interface> CreateObject(IDataBase* dataBase, ClassID bossClass, LXIID iid = Interface::kIID)
{
    return Typed<Interface>(CreateObject(dataBase, bossClass, iid, GetObjectModelInstance()));
}

/// The class of the object's boss; kInvalidClass for null.
ClassID GetClass(const ILXUnknown* object);
/// kInvalidUID for null and for an object that is not persistent.
UID GetUID(const ILXUnknown* object);
/// Null for null and for an object that is not persistent.
IDataBase* GetDataBase(const ILXUnknown* object);
