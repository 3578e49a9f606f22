// The classes, their fields and who may do what. An operation with an empty rule is for the master key only.
// A class is named after the game's database and collection: "tandrel" and "users-dev" give tandrel_users_dev.

const everybody = { '*': true };
const signedIn = { requiresAuthentication: true };
const nobody = { find: {}, get: {}, count: {}, create: {}, update: {}, delete: {} };

module.exports = [
  {
    className: 'tandrel_users_dev',
    // tables.sql demands them. Parse's own "required" would refuse the empty country of a first login.
    fields: {
      bcknd_id: { type: 'String' },
      user_pseudo_id: { type: 'String' },
      country: { type: 'String' },
      current_level: { type: 'Number' },
      current_trophy: { type: 'Number' },
      current_iq: { type: 'Number' },
      nick_name: { type: 'String' },
      timestamp: { type: 'Number' },
    },
    classLevelPermissions: {
      ...nobody,
      find: everybody,
      get: everybody,
      create: signedIn,
      update: signedIn,
      ACL: { '*': { read: true }, currentUser: { read: true, write: true } },
    },
  },
  {
    className: 'default_mail',
    fields: { to: { type: 'String', required: true }, message: { type: 'Object', required: true } },
    classLevelPermissions: { ...nobody, create: signedIn },
  },
  {
    className: '_User',
    classLevelPermissions: { ...nobody, create: everybody },
  },
];
